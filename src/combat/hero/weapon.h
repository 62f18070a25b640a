#pragma once

#include "combat/projectiles/projectile.h"
#include "core/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"

namespace bk {

class Player;

/// One of the hero's two weapons. It aims at his target and loops its attack, whose "OnAttack" event is the hit.
/// Outside a level, with no `Player` above it, it is only a model.
class Weapon final : public Component {
 public:
  struct OnMeleeDamageDealtEventArgs {
    const Hit& damageInfo;
    HealthSystem& recieverHealthSystem;
  };

  /// Only for a blow that took health.
  Event<const OnMeleeDamageDealtEventArgs&> OnMeleeDamageDealt;
  /// With the projectile already set up.
  Event<Projectile&> OnProjectileSpawned;

  LayerMask TargetLayerMasks() const { return _targetLayerMasks; }
  float AttackRange() const { return _attackRange; }
  float AttackSpeedMultiplier() const { return _attackSpeedMultiplier; }
  /// Ignores 0 or less.
  void SetAttackSpeedMultiplier(float multiplier);
  bool IsPlayingAttackAnimation() const { return _isPlayingAttackAnimation; }
  Damage& GetDamage() const { return Get<Damage>(); }
  Sprite& GetSprite() const { return Get<Sprite>(); }
  Animator& GetAnimator() const { return Get<Animator>(); }

  /// The attack animation's event.
  void OnAttack();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { _isPlayingAttackAnimation = false; }

  void AttackTowards(Vec2 point);
  float CompletedLoops() const { return std::floor(GetAnimator().NormalizedTime()); }
  void Rest();
  void Strike(HealthSystem& target);
  void Shoot(HealthSystem& target);

  bool _isMelee = false;
  LayerMask _targetLayerMasks;
  float _attackRange = 0;
  AudioManager::SoundFX::Sound _attackSound = AudioManager::SoundFX::Sound::Slash;
  Template<Projectile> _followTargetProjectilePrefab;
  /// A child; it is flipped along with the sprite.
  Ref<Entity> _projectileSpawnPoint;
  /// How much further out it is held at a target behind him, so that it clears his body.
  float _reachAround = 0;

  Ref<Player> _player;
  bool _isPlayingAttackAnimation = false;
  float _previousMeleeAttackAnimationLoop = 0;
  float _attackSpeedMultiplier = 1;

  AUTHORED(Weapon, Component, _isMelee, _targetLayerMasks, _attackRange, _attackSound, _followTargetProjectilePrefab,
           _projectileSpawnPoint, _reachAround)
};

}  // namespace bk
