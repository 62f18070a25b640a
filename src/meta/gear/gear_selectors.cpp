/*
 * Registers the two selector components, whose behaviour is written in the header.
 */
#include "meta/gear/gear_selectors.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(SelectGearCateogryButtonUI)
REGISTER_TYPE(SelectTierGearButtonUI)

}  // namespace bk
