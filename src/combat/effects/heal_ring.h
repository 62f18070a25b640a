#pragma once

#include "engine/animation/tween.h"
#include "engine/base/math.h"

namespace bk {

class Sprite;

/// Shows how far a heal reached: the ring, drawn one unit wide, spreads to the radius while it fades, and then hides.
Tween SpreadHealRing(Sprite& ring, Vec2 center, float radius);

}  // namespace bk
