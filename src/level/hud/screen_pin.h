#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace bk {

/// Holds a marker of a screen canvas over a point of the world, but no nearer to a screen edge than its own size.
/// Within those limits it steps aside for whatever is ahead of the `KeepClear` on its object.
class ScreenPin final : public Component {
 public:
  /// To be called once a frame.
  void PinTo(Vec2 worldPoint);

 private:
  /// The shortest step along an axis that is `allowed` and frees the marker. None if it is free, or hemmed in.
  Vec2 FindSidestep(const Rect& allowed) const;

  /// In canvas units a second.
  float _sidestepSpeed = 360;

  Vec2 _wantedSidestep{0};
  std::optional<Vec2> _sidestep;

  AUTHORED(ScreenPin, Component, _sidestepSpeed)
};

}  // namespace bk
