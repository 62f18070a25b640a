#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace bk {

/// Keeps a marker on a canvas moving, to catch the eye.
class IndicatorTweenUI final : public Component {
 public:
  enum class Indicator {
    /// Hops, then rests.
    Upgrade,
    /// Floats up and down.
    RedCircle,
  };

 private:
  void OnEnable() override;
  void OnDisable() override;
  Sequence Hop();
  /// To this height above where it started.
  Tween MoveTo(float height, float seconds);

  Indicator _indicatorType = Indicator::Upgrade;

  Vec2 _startPosition{0};
  Tween _tween;

  AUTHORED(IndicatorTweenUI, Component, _indicatorType)
};

}  // namespace bk
