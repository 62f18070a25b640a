#pragma once

#include "engine/base/math.h"

namespace bk {

class RectTransform;

/// Puts a marker of a screen canvas over a point of the world, but no nearer to a screen edge than its own size.
void PinToScreen(RectTransform& marker, Vec2 worldPoint);

}  // namespace bk
