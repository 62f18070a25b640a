#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/rect_transform.h"

namespace bk {

inline Tween TweenAnchoredPosition(RectTransform& rect, Vec2 to, float seconds) {
  return TweenProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

/// Springs from a smaller scale to full size.
inline Tween PopIn(Entity& entity, float fromScale, float seconds) {
  entity.SetLocalScale(fromScale);
  return TweenScale(entity, 1, seconds).WithEase(Ease::OutBack);
}

/// Lifts a rectangle while an image, text or canvas group fades, in real time, and then destroys the object of `owner`.
template <class Fading>
void FloatAway(Component& owner, RectTransform& rect, Fading& fading, float distance, float seconds) {
  TweenAnchoredPosition(rect, rect.AnchoredPosition() + Vec2(0, distance), seconds)
      .WithEase(Ease::OutCubic)
      .InRealTime();
  TweenAlpha(fading, 0, seconds).WithEase(Ease::InOutQuad).InRealTime().OwnedBy(owner).OnComplete([&owner] {
    owner.GetEntity().Destroy();
  });
}

}  // namespace bk
