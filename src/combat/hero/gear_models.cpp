/*
 * Registers the rider's and the mount's models, with their common base, as content types.
 */
#include "combat/hero/gear_models.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(GearModel)
REGISTER_TYPE(Hero)
REGISTER_TYPE(Mount)

}  // namespace bk
