/*
 * Works out prices as base cost less a running reduction for each level. ResetValues makes the
 * second list as long as the first, so it has to run before an index is used.
 */
#include "combat/buildings/building_data.h"

#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "level/building/build_spot.h"

namespace bk {

REGISTER_TYPE(BuildingData)

std::string BuildingData::DisplayName() const { return MyUtilities::GetLocalizedStringSafe(_name); }

int BuildingData::GetBuildCost(int index) const {
  // Just the result is clamped: cost 3 less 5 gives 0, and taking 4 back gives 2.
  return std::max(0, _baseBuildCosts.at(index) - _buildCostReductions.at(index));
}

void BuildingData::ChangeBuildCostReductions(int index, int value) {
  _buildCostReductions.at(index) += value;
  OnBuildCostReductionsChanged.Raise();
}

void BuildingData::ResetValues() {
  _buildCostReductions.assign(_baseBuildCosts.size(), 0);
  _healthMultiplier = 1;
}

}  // namespace bk
