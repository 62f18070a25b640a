/*
 * Keeps an angle of its own and overwrites the object's local rotation with it every frame.
 */
#include "engine/ui/spin.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(Spin)

void Spin::OnFrame() {
  // Wrapping at a full turn keeps the float precise however long it runs.
  _angle = std::fmod(_angle + _degreesPerSecond * Time::RealDelta(), 360.0F);
  GetEntity().SetLocalRotation(Rotation(_angle));
}

}  // namespace bk
