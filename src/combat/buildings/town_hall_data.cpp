/*
 * Registers TownHallData as a content type; its methods are defined in the class.
 */
#include "combat/buildings/town_hall_data.h"

#include "engine/content/register.h"
#include "meta/town/town_unlock_data.h"

namespace bk {

REGISTER_TYPE(TownHallData)

}  // namespace bk
