/*
 * Registers the common base of images and texts as a type.
 */
#include "engine/ui/graphic.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(Graphic)

}  // namespace bk
