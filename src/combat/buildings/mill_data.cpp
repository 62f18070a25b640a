#include "combat/buildings/mill_data.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(MillData)

BuildingOption MillData::MakeOption(int income, int nightsToSurviveUntilIncome) const {
  return {DisplayName(),
          _description.Resolve({{"income", income}, {"nightsToSurviveUntilIncome", nightsToSurviveUntilIncome}}),
          _buildingOptionIcon};
}

}  // namespace bk
