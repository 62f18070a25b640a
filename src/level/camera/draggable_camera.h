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
  Vec2 GetPositionWithinBounds(Vec2 position);
  /// The same for a view of another size, such as the day's while the night's is drawn.
  Vec2 GetPositionWithinBounds(Vec2 position, Vec2 viewSize) const;
  void SetPositionWithinBounds(Vec2 position);

  Event<const OnDraggingEventArgs&> OnDragging;

 protected:
  /// The part of the world that may be seen. Asked for only when the view has changed its size.
  virtual Rect ViewableArea() const = 0;

  void OnFirstFrame() override;
  /// To be called once a frame while the view is the player's: it keeps the momentum, and glides on with it.
  void Glide();
  void StopGliding() { _velocity = Vec2(0); }

 private:
  void Grab(const Finger& finger);
  void Drag(const Finger& finger);
  void Release(const Finger& finger);
  void MeasureVelocity();

  /// In screen pixels.
  float _dragMoveThreshold = 10;

  bool _canDrag = false;
  bool _isDragging = false;
  std::optional<FingerId> _draggingFinger;
  Vec2 _dragOriginWorldPosition{0};
  Vec2 _lastPosition{0};
  Vec2 _velocity{0};
  Vec2 _boundsViewSize{0};
  Rect _bounds;

  AUTHORED(DraggableCamera, Component, _dragMoveThreshold)
};

}  // namespace bk
