/*
 * Turns a troop kind's localized name and description into text for display, both through the same
 * shared lookup helper.
 */
#include "combat/troops/player_unit_data.h"

#include "combat/troops/player_unit.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "meta/town/town_unlock_data.h"

namespace bk {

REGISTER_TYPE(PlayerUnitData)

std::string PlayerUnitData::DisplayName() const { return MyUtilities::GetLocalizedStringSafe(_name); }

std::string PlayerUnitData::DisplayDescription() const { return MyUtilities::GetLocalizedStringSafe(_description); }

}  // namespace bk
