/*
 * Gives an unlock's localized texts and announces when it opens.
 */
#include "meta/town/town_unlock_data.h"

#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(TownUnlockData)

std::string TownUnlockData::DisplayName() const { return MyUtilities::GetLocalizedStringSafe(_nameLocalizedString); }

std::string TownUnlockData::DisplayDescription() const {
  return MyUtilities::GetLocalizedStringSafe(_descriptionLocalizedString);
}

void TownUnlockData::SetIsUnlocked(bool unlocked) {
  // Set before the event, so that subscribers already see it as unlocked. Setting false raises
  // nothing.
  _isUnlocked = unlocked;
  if (unlocked) OnUnlocked.Raise(*this);
}

}  // namespace bk
