/*
 * Puts the banned building's display name into the trial's text, so the authored reference must be
 * set.
 */
#include "powers/blood_trials/cant_build_building.h"

#include "combat/buildings/building_data.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(CantBuildBuilding)

std::string CantBuildBuilding::GetDescription() const {
  return Describe({{"buildingName", _buildingData->DisplayName()}});
}

}  // namespace bk
