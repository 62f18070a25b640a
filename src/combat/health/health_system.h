#pragma once

#include "combat/health/damage.h"

namespace bk {

class Collider;

/// The health of anything that can be hurt. It needs a `TargetType` and a collider on its object. At 0 or below it is
/// dead and ignores hits; what that means is up to its owner.
class HealthSystem final : public Component {
 public:
  /// Only good for the length of the call; keep a `Ref` of whatever is needed later.
  struct HitEventArgs {
    HealthSystem& healthSystem;
    /// None for poison, for plain area damage, and for a shooter that is gone.
    Entity* attacker;
    const Hit& damageInfo;
  };
  using DamageTakenEventArgs = HitEventArgs;
  using HealthDepletedEventArgs = HitEventArgs;
  using OnHitAttemptedEventArgs = HitEventArgs;

  /// For every hit, even on the dead and the invulnerable.
  Event<const OnHitAttemptedEventArgs&> OnHitAttempted;
  Event<> OnDodged;
  Event<> OnHealthChanged;
  /// Once a life, before the killing hit's `OnDamageTaken`.
  Event<const HealthDepletedEventArgs&> OnHealthDepleted;
  Event<const DamageTakenEventArgs&> OnDamageTaken;

  /// What projectiles must touch, and what distances are measured to.
  Collider& HitCollider() const { return *_hitCollider; }
  /// The middle of the hit collider.
  Vec2 AimPoint() const;
  /// From a point to the nearest edge of the hit collider.
  float DistanceFrom(Vec2 point) const;
  const TargetType& GetTargetType() const { return *_targetType; }

  float BaseHealth() const { return _baseHealth; }
  /// Also heals to full.
  void SetBaseHealth(float health);
  float CurrentHealth() const { return _currentHealth; }
  /// Capped at the maximum, but not at 0. Every heal comes through here.
  void SetCurrentHealth(float health);
  void Heal(float amount) { SetCurrentHealth(_currentHealth + amount); }
  void HealFully() { SetCurrentHealth(_maxHealth); }
  float MaxHealth() const { return _maxHealth; }
  /// The share of the maximum that is left; 1 while there is no maximum.
  float Fraction() const { return _maxHealth > 0 ? _currentHealth / _maxHealth : 1; }
  bool IsAlive() const { return _currentHealth > 0; }
  bool IsFull() const { return _currentHealth >= _maxHealth; }
  float HealthMultiplier() const { return _healthMultiplier; }
  /// Keeps the `Fraction`. Ignores 0 or less.
  void SetHealthMultiplier(float multiplier);
  /// Leaves the current health alone.
  void RecalculateMaxHealth() { _maxHealth = _baseHealth * _healthMultiplier; }

  float DodgeChancePct() const { return _dodgeChancePct; }
  void SetDodgeChancePct(float pct) { _dodgeChancePct = pct; }
  bool IsInvulnerable() const { return _invulnerabilityCount > 0; }
  void AddInvulnerabilitySource() { ++_invulnerabilityCount; }
  void RemoveInvulnerabilitySource() { _invulnerabilityCount = std::max(0, _invulnerabilityCount - 1); }

  /// The only way to do damage. Gives the hit's whole amount, or 0 if it was refused or dodged.
  float TakeDamage(Hit hit, Entity* attacker);
  /// Takes the hit once for each full second before the time is up. It replaces a running poison unless it is weaker.
  void Poison(Hit hit, float seconds);
  bool IsPoisoned() const { return _poisonDamageInfo != nullptr; }

 private:
  /// Before the game's other components, so that its owner finds it whole whatever their order in the template.
  int CreationOrder() const override { return kEngineOrder + 1; }
  void OnCreate() override;
  void OnDisable() override { EndPoison(); }
  Sequence SufferPoison(float seconds);
  void EndPoison();

  float _baseHealth = 0;
  float _healthMultiplier = 1;
  float _dodgeChancePct = 0;

  Ref<Collider> _hitCollider;
  Ref<TargetType> _targetType;
  float _currentHealth = 0;
  float _maxHealth = 0;
  int _invulnerabilityCount = 0;
  Hit _poisonDamageInfo;
  SequenceHandle _poisoning;
  Ref<Entity> _spawnedPoisonEffect;

  AUTHORED(HealthSystem, Component, _baseHealth, _healthMultiplier, _dodgeChancePct)
};

/// The healths on these colliders' objects, in the same order.
std::vector<HealthSystem*> HealthsOf(const std::vector<Collider*>& colliders);

/// One health that a hit took something from.
struct DamagedTarget {
  Ref<HealthSystem> healthSystem;
  Hit damageInfo;
};

}  // namespace bk
