#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace bk {

/// Lets one finger drag the `Camera` on its object within an area, and lets the view glide on after the release.
class DraggableCamera : public Component {
 public:
  struct OnDraggingEventArgs {
    Vec2 inputScreenPosition;
  };

  bool CanDrag() const { return _canDrag; }
  void SetCanDrag(bool canDrag) { _canDrag = canDrag; }
  /// Lets go of the finger, ends the glide and forbids dragging.
  void StopTouchInput();

  /// The nearest place from which the view, at its present size, stays inside the area.
  Vec2 GetPositionWithinBounds(Vec2 position) const;
  void SetPositionWithinBounds(Vec2 position);

  Event<const OnDraggingEventArgs&> OnDragging;

 protected:
  /// The part of the world that may be seen.
  virtual Rect ViewableArea() const = 0;

  void OnFirstFrame() override;
  /// One frame of the glide, if there is one.
  void Glide();
  void StopGliding() { _velocity = Vec2(0); }

 private:
  void Grab(const Finger& finger);
  void Drag(const Finger& finger);
  void Release(const Finger& finger);

  /// In screen pixels.
  float _dragMoveThreshold = 10;

  bool _canDrag = false;
  bool _isDragging = false;
  std::optional<FingerId> _draggingFinger;
  Vec2 _dragOriginWorldPosition{0};
  Vec2 _lastPosition{0};
  Vec2 _velocity{0};

  AUTHORED(DraggableCamera, Component, _dragMoveThreshold)
};

}  // namespace bk
