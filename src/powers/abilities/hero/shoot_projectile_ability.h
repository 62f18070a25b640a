#pragma once

#include "engine/content/template.h"
#include "powers/abilities/periodic_ability.h"

namespace bk {

class Projectile;

/// The mount fires volleys of homing shots, at random enemies that the `TargetFinder` beside this finds within the
/// ranged weapon's reach.
class ShootProjectileAbility final : public PeriodicAbility {
  Placeholders GetPlaceholders() const override;
  void SetUp() override;
  void Act() override;
  void Shoot() const;

  Tiered<float> _damageFromRangedMultiplier;
  Tiered<int> _spawnAmount;
  Template<Projectile> _projectilePrefab;

  AUTHORED(ShootProjectileAbility, PeriodicAbility, _damageFromRangedMultiplier, _spawnAmount, _projectilePrefab)
};

}  // namespace bk
