/*
 * Makes a troop's hit a projectile: DeliverHit spawns it at the spawn point, gives it target,
 * layers, damage and shooter, and then announces it. The town's multiplier for ranged troops sets
 * its strength.
 */
#include "combat/troops/ranged_player_unit.h"

#include "combat/projectiles/projectile.h"
#include "combat/targeting/target_finder.h"
#include "engine/content/register.h"
#include "level/level_manager.h"

namespace bk {

REGISTER_TYPE(RangedPlayerUnit)

float RangedPlayerUnit::TownUpgradeMultiplier() const {
  return LevelManager::Instance().RangedTroopsUpgradeMultiplier();
}

void RangedPlayerUnit::DeliverHit(HealthSystem& target) {
  Projectile& projectile = _projectilePrefab.SpawnAt(_projectileSpawnPoint->Position());
  projectile.Setup(target, GetTargetFinder().TargetLayerMask(), GetDamage(), &GetEntity());
  OnProjectileSpawned.Raise(projectile);
}

}  // namespace bk
