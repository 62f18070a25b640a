/*
 * Resolves a gear kind's localized texts and finds its index by searching the game manager's gear
 * database for this very object. Reordering that database therefore changes what a saved index
 * means.
 */
#include "core/gear/gear_data.h"

#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "powers/abilities/ability.h"

namespace bk {

REGISTER_TYPE(GearData)

std::string GearData::Name() const { return MyUtilities::GetLocalizedStringSafe(_name); }

std::string GearData::Description() const { return MyUtilities::GetLocalizedStringSafe(_description); }

int GearData::GetGearDataIndex() const { return IndexOf(GameManager::Instance().GearDataDB(), this); }

}  // namespace bk
