/*
 * Turns its object a little each frame: axis -1 at 90 degrees a second over 0.02 seconds gives
 * -1.8 degrees.
 */
#include "level/scenery/rotate_continuous.h"

#include "engine/base/clock.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(RotateContinuous)

void RotateContinuous::OnFrame() {
  Entity& entity = GetEntity();
  entity.SetLocalRotation(entity.LocalRotation() * Rotation(_rotationAxis * _rotationSpeed * Time::Delta()));
}

}  // namespace bk
