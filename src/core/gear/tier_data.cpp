/*
 * Resolves a tier's display name from its localized string on each call, so nothing is cached
 * here.
 */
#include "core/gear/tier_data.h"

#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(TierData)

std::string TierData::DisplayTierName() const { return MyUtilities::GetLocalizedStringSafe(_tierNameLocalizedString); }

}  // namespace bk
