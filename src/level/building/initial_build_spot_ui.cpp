/*
 * Registers the sign's type; its accessors are in the header.
 */
#include "level/building/initial_build_spot_ui.h"

#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bk {

REGISTER_TYPE(InitialBuildSpotUI)

}  // namespace bk
