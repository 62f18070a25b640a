/*
 * Registers the ascend screen, whose behaviour comes from its base classes.
 */
#include "meta/reveal/ascend_screen_ui.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(AscendScreenUI)

}  // namespace bk
