#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/rect_transform.h"

namespace bk {

inline Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds) {
  return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

}  // namespace bk
