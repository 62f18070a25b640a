/*
 * Builds a trial's description from its localized text, with both percentage helpers going through
 * Describe.
 */
#include "powers/blood_trials/blood_trial.h"

#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(BloodTrial)

std::string BloodTrial::Describe(const TextArguments& arguments) const {
  return MyUtilities::GetLocalizedStringSafe(_descriptionLocalizedString, arguments);
}

std::string BloodTrial::DescribeShare(float multiplier) const {
  return Describe({{"pct", MyUtilities::ConvertMultiplierToPct(multiplier)}});
}

// Counts only the part above 1: 1.25 gives 25, where DescribeShare would give 125.
std::string BloodTrial::DescribeIncrease(float multiplier) const {
  return Describe({{"pct", MyUtilities::ConvertMultiplierToIncreasedByPct(multiplier)}});
}

}  // namespace bk
