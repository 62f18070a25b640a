/*
 * Registers WallData as a content type; its methods are defined in the class.
 */
#include "combat/buildings/wall_data.h"

#include "engine/content/register.h"
#include "meta/town/town_unlock_data.h"

namespace bk {

REGISTER_TYPE(WallData)

}  // namespace bk
