/*
 * Passes the damage, search radius and attack speed multipliers to a shooter, and returns them to
 * neutral on a reset. Base values are not touched here; the building that owns the shooter sets
 * those.
 */
#include "combat/buildings/shooting_building_data.h"

#include "combat/projectiles/projectile_shooter.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(ShootingBuildingData)

void ShootingBuildingData::ApplyMultipliersTo(ProjectileShooter& shooter) const {
  shooter.GetDamage().SetDamageMultiplier(_damageMultiplier);
  shooter.GetTargetFinder().SetSearchRadiusMultiplier(_searchRadiusMultiplier);
  shooter.SetAttackSpeedMultiplier(_attackSpeedMultiplier);
}

void ShootingBuildingData::ResetValues() {
  BuildingData::ResetValues();
  // A multiplier of 1 leaves the base value as it is.
  _damageMultiplier = _searchRadiusMultiplier = _attackSpeedMultiplier = 1;
}

}  // namespace bk
