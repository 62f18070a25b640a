/*
 * Moves a marker around the position that it has when enabled, and puts it back there when
 * disabled.
 */
#include "level/building/indicator_tween_ui.h"

#include "engine/content/register.h"
#include "engine/ui/rect_transform.h"

namespace bk {

namespace {

constexpr float kHopHeight = 3.5F;
constexpr float kFloatHeight = 1.5F;

}  // namespace

REGISTER_TYPE(IndicatorTweenUI)

void IndicatorTweenUI::OnEnable() {
  // Read before any motion starts, as MoveTo measures each height from it.
  _startPosition = Get<RectTransform>().AnchoredPosition();
  if (_indicatorType == Indicator::Upgrade) {
    Run(Hop());
  } else {
    _tween = MoveTo(kFloatHeight, 0.8F).WithEase(Ease::InOutSine).Looping(Tween::Loop::Yoyo);
  }
}

void IndicatorTweenUI::OnDisable() {
  // Killed first, so that it can't move the marker after the reset.
  _tween.Kill();
  Get<RectTransform>().SetAnchoredPosition(_startPosition);
}

Sequence IndicatorTweenUI::Hop() {
  // One round takes 0.3 + 0.25 + 0.2 + 0.7 = 1.45 seconds.
  while (true) {
    co_await Seconds(0.3);
    co_await MoveTo(kHopHeight, 0.25F).WithEase(Ease::OutCubic);
    co_await MoveTo(0, 0.2F).WithEase(Ease::InCubic);
    co_await Seconds(0.7);
  }
}

Tween IndicatorTweenUI::MoveTo(float height, float seconds) {
  return TweenProperty(Get<RectTransform>(), &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                       _startPosition + Vec2(0, height), seconds);
}

}  // namespace bk
