/*
 * Shifts the brush by a sine of the real time, so it keeps no state between frames.
 */
#include "engine/ui/sway.h"

#include <cmath>
#include <numbers>

#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/ui/brush.h"

namespace bk {

REGISTER_TYPE(Sway)

void Sway::AdjustBrush(Brush& brush) const {
  const auto swing = [this](int axis) {
    // With the defaults and no phase, y peaks at 2 half a second into each round.
    return _by[axis] * std::sin(2 * std::numbers::pi * (Time::RealNow() / _seconds[axis] + _phase));
  };
  brush.offset += GetEntity().LocalToWorld().Vector(Vec2(swing(0), swing(1)));
}

}  // namespace bk
