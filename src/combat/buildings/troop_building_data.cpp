/*
 * Registers the troop building data types and resets their two changeable values.
 */
#include "combat/buildings/troop_building_data.h"

#include "combat/troops/player_unit_data.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(TroopBuildingData)
REGISTER_TYPE(BarrackData)
REGISTER_TYPE(ArcheryRangeData)

void TroopBuildingData::ResetValues() {
  BuildingData::ResetValues();
  // The extra amount is added, so its neutral value is 0, while a multiplier's is 1.
  _extraSpawnAmount = 0;
  _spawnSpeedMultiplier = 1;
}

}  // namespace bk
