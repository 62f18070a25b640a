#pragma once

#include "combat/troops/player_unit.h"

namespace bk {

class Projectile;

/// A troop that shoots.
class RangedPlayerUnit final : public PlayerUnit {
 public:
  /// With the projectile already set up.
  Event<Projectile&> OnProjectileSpawned;

 private:
  float TownUpgradeMultiplier() const override;
  void DeliverHit(HealthSystem& target) override;

  Ref<Entity> _projectileSpawnPoint;
  Template<Projectile> _projectilePrefab;

  AUTHORED(RangedPlayerUnit, PlayerUnit, _projectileSpawnPoint, _projectilePrefab)
};

}  // namespace bk
