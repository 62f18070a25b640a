/*
 * Finds the blueprint for a level, and from the branch level on for a branch as well.
 */
#include "combat/buildings/tower_data.h"

#include "combat/projectiles/projectile.h"
#include "engine/content/register.h"
#include "meta/town/town_unlock_data.h"

namespace bk {

REGISTER_TYPE(TowerData)

const TowerData::BuildingBlueprint& TowerData::Blueprint(int level, int branch) const {
  if (level >= kBranchLevel) return _buildingBlueprintsLevel3.at(branch);
  // Any lower level except 1 gives the second blueprint, even 0, so callers must pass 1 or more.
  return level == 1 ? _buildingBlueprintLevel1 : _buildingBlueprintLevel2;
}

}  // namespace bk
