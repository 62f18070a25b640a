#pragma once

#include "combat/health/health_system.h"
#include "core/audio/audio_manager.h"
#include "engine/content/template.h"

namespace bk {

class Animator;
class DeathEffect;
class MaterialHandler;
class NavAgent;
class TargetFinder;

/// What enemies and troops have in common: one target at a time, a reach, a flash when hit and a corpse at the end.
/// Searching is the costly part, so it happens on a slow beat, and each unit keeps a beat of its own.
class Unit : public Component {
 public:
  HealthSystem& GetHealthSystem() const { return *_healthSystem; }
  TargetFinder& GetTargetFinder() const { return *_targetFinder; }
  Damage& GetDamage() const { return *_damage; }
  Animator& GetAnimator() const { return *_animator; }
  MaterialHandler& GetMaterialHandler() const { return *_materialHandler; }

  HealthSystem* CurrentTarget() const { return _currentTarget; }
  /// From its feet to the nearest edge of a target.
  float AttackRange() const { return _attackRange; }
  bool IsInRange(const HealthSystem& target) const { return target.DistanceFrom(Position()) <= _attackRange; }
  bool HasTargetInRange() const { return _currentTarget && IsInRange(*_currentTarget); }
  FxSound AttackSound() const { return _attackSound; }
  /// The seconds from one swing to the next: the length of its "Attack" clip.
  float SwingLength() const;

  /// Multiplies its health and damage multipliers.
  void Strengthen(float health, float damage);

  virtual void Attack() = 0;
  /// The event at the hit frame of its own or its weapon's animation.
  virtual void OnAttack() { Attack(); }

 protected:
  // Overrides call these too.
  void OnCreate() override;
  void OnFirstFrame() override;
  virtual void ReactToHit(const HealthSystem::DamageTakenEventArgs& hit);
  virtual void Die();

  virtual HealthSystem* FindTarget() const;
  void RetargetIfDue();
  void SetTarget(HealthSystem* target);
  /// Where to walk to get at a target.
  Vec2 ApproachPoint(const HealthSystem& target) const;
  /// Faces the way it walks, or else the point.
  void Face(Vec2 point);
  void PlaySound(FxSound sound) const;
  /// None for one that doesn't follow paths.
  NavAgent* Agent() const { return _agent; }

 private:
  float _attackRange = 0;
  float _getTargetInterval = 0.5F;
  FxSound _attackSound = FxSound::Slash;
  FxSound _deathSound = FxSound::Death;
  Template<DeathEffect> _deathEffect;

  Ref<HealthSystem> _currentTarget;
  /// 0 forces a search, after which the beat starts anew.
  double _nextGetTargetTime = 0;
  Ref<NavAgent> _agent;
  Ref<HealthSystem> _healthSystem;
  Ref<TargetFinder> _targetFinder;
  Ref<Damage> _damage;
  Ref<Animator> _animator;
  Ref<MaterialHandler> _materialHandler;

  AUTHORED(Unit, Component, _attackRange, _getTargetInterval, _attackSound, _deathSound, _deathEffect)
};

}  // namespace bk
