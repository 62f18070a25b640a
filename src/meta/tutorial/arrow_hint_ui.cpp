/*
 * Offsets the arrow from its template's place, mirrors it if it then crosses the screen's right
 * edge, and swings it back and forth.
 */
#include "meta/tutorial/arrow_hint_ui.h"

#include "engine/animation/tween.h"
#include "engine/content/register.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace bk {

REGISTER_TYPE(ArrowHintUI)

void ArrowHintUI::Setup(const Motion& motion) {
  auto& rect = Get<RectTransform>();
  rect.SetAnchoredPosition(rect.AnchoredPosition() + motion.start);
  Vec2 distance = motion.distance;
  // The last column of a wide inventory leaves no room on its right.
  if (rect.WorldBounds().max.x > Screen::Width()) {
    // Only x changes sign: a position of (40, 10) becomes (-40, 10), and a travel of (15, 0)
    // becomes (-15, 0).
    const Vec2 mirror{-1, 1};
    GetEntity().SetLocalPosition(GetEntity().LocalPosition() * mirror);
    GetEntity().SetLocalRotation(Rotation(GetEntity().LocalRotation().Degrees(), true));
    distance *= mirror;
  }
  TweenLocalPosition(GetEntity(), GetEntity().LocalPosition() + distance, motion.duration)
      .WithEase(Ease::InOutSine)
      .Looping(Tween::Loop::Yoyo);
}

}  // namespace bk
