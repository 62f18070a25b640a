/*
 * Registers the component where its members' types are fully included.
 */
#include "combat/buildings/building_parts.h"

#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"

namespace bk {

REGISTER_TYPE(BuildingParts)

}  // namespace bk
