#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace bk {

/// Holds a marker of a screen canvas over a point of the world, but no nearer to a screen edge than its own size.
/// Within those limits it steps aside for whatever is ahead of the `KeepClear` on its object, or failing that for what
/// it would cover; hemmed in even so, a `CanvasGroup` beside it lets the taps through. Its pointers show the way to the
/// place that it stands for.
class ScreenPin final : public Component {
 public:
  /// To be called once a frame.
  void PinTo(Vec2 worldPoint);
  /// Draws it over the other markers, though still behind the rest of its canvas.
  void BringToFront();

 private:
  /// The shortest step that is `allowed` and frees the marker of the `others`: none if it is free, and nothing if it is
  /// hemmed in.
  std::optional<Vec2> FindSidestep(const Rect& allowed, std::vector<Rect> others) const;
  void PointAt(Vec2 screenPoint);

  /// In canvas units a second.
  float _sidestepSpeed = 360;
  /// Children whose pictures point right. They are hidden while the marker covers its place.
  std::vector<Ref<Entity>> _pointers;
  /// From the pinned point to the place, in the world.
  Vec2 _placeOffset{0};
  /// How far from the middle of the marker the pointers go round it. A row of bubbles stretches this sideways.
  Vec2 _pointerReach{18};

  Vec2 _wantedSidestep{0};
  std::optional<Vec2> _sidestep;

  AUTHORED(ScreenPin, Component, _sidestepSpeed, _pointers, _placeOffset, _pointerReach)
};

}  // namespace bk
