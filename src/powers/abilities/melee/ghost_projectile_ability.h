#pragma once

#include "combat/health/health_system.h"
#include "combat/hero/weapon.h"
#include "combat/projectiles/projectile.h"
#include "engine/content/template.h"
#include "powers/abilities/ability.h"

namespace bk {

/// A melee kill may loose wisps that leap from enemy to enemy, among those that the `TargetFinder` beside it finds.
/// It is the same at every tier, and has no description.
class GhostProjectileAbility final : public Ability {
  std::string UnknownTierText() const override { return {}; }
  void OnFirstFrame() override;
  void StartVolley(const Weapon::OnMeleeDamageDealtEventArgs& hit);
  /// None unless there are enough enemies for a leap.
  HealthSystem* PickTarget() const;
  void StartChain();
  void ContinueChain(const Projectile::TargetsDamagedEventArgs& hit);
  void Fire(HealthSystem& target, Vec2 start);

  Template<Projectile> _projectilePrefab;
  float _chancePct = 0;
  float _damageFromRangedMultiplier = 0;
  /// The chains in a volley, and the wisps in a chain.
  int _spawnAmount = 0;
  float _spawnTimes = 0;

  /// Shared by all chains in flight; each new chain resets it.
  int _timesSpawned = 0;

  AUTHORED(GhostProjectileAbility, Ability, _projectilePrefab, _chancePct, _damageFromRangedMultiplier, _spawnAmount,
           _spawnTimes)
};

}  // namespace bk
