/*
 * Registers the base level type with the content system; its accessors are inline.
 */
#include "core/levels/base_level_data.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(BaseLevelData)

}  // namespace bk
