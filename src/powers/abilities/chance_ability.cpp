/*
 * Rolls against the chance at the item's current tier, anew at each call.
 */
#include "powers/abilities/chance_ability.h"

#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(ChanceAbility)

bool ChanceAbility::Roll() const { return MyUtilities::ChanceSuccess(Current(_chancePct)); }

}  // namespace bk
