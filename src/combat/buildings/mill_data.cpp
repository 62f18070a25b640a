/*
 * Fills the mill's one description with the income and the wait that the caller passes, so the
 * same text serves levels with different numbers.
 */
#include "combat/buildings/mill_data.h"

#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(MillData)

BuildingOption MillData::MakeOption(int income, int nightsToSurviveUntilIncome) const {
  return {DisplayName(),
          MyUtilities::GetLocalizedStringSafe(
              _description, {{"income", income}, {"nightsToSurviveUntilIncome", nightsToSurviveUntilIncome}}),
          _buildingOptionIcon};
}

}  // namespace bk
