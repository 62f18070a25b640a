/*
 * Gives perks their common text and bookkeeping. The specialised description helpers turn
 * multipliers into percentages and hand them to `Describe`, which fills the localized text.
 * `Spend` marks a once-only effect as used and saves that fact.
 */
#include "powers/perks/perk.h"

#include "core/save/save_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "powers/perks/perk_data.h"

namespace bk {

REGISTER_TYPE(Perk)

std::string Perk::DisplayName() const { return MyUtilities::GetLocalizedStringSafe(_name); }

void Perk::SetPerkData(PerkData& data) { _perkData = data; }

std::string Perk::Describe(const TextArguments& arguments) const {
  return MyUtilities::GetLocalizedStringSafe(_description, arguments);
}

std::string Perk::DescribeIncrease(float multiplier) const {
  // The placeholder name has to match the one in the authored text.
  return Describe({{"increasedPct", MyUtilities::ConvertMultiplierToIncreasedByPct(multiplier)}});
}

std::string Perk::DescribeIncreases(float healthMultiplier, float damageMultiplier) const {
  return Describe({{"increasedHealthPct", MyUtilities::ConvertMultiplierToIncreasedByPct(healthMultiplier)},
                   {"increasedDamagePct", MyUtilities::ConvertMultiplierToIncreasedByPct(damageMultiplier)}});
}

std::string Perk::DescribeShare(std::string_view placeholder, float multiplier) const {
  return Describe({{placeholder, MyUtilities::ConvertMultiplierToPct(multiplier)}});
}

void Perk::Spend() {
  // Has to come before the save, or the session would record the perk as still unused.
  IsUsed = true;
  SaveManager::Instance().TrySaveLevelSession();
}

}  // namespace bk
