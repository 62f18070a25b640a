/*
 * Registers the town camera, whose behaviour stands in its class.
 */
#include "meta/town/main_menu_camera_controller.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(MainMenuCameraController)

}  // namespace bk
