/*
 * Builds a rarity's display name from its localized string on each call.
 */
#include "powers/perks/perk_rarity.h"

#include "core/utilities/my_utilities.h"

namespace bk {

std::string PerkRarity::DisplayName() const { return MyUtilities::GetLocalizedStringSafe(_nameLocalizedString); }

}  // namespace bk
