/*
 * Follows one finger from press to release and turns its path into camera movement. A press
 * remembers the world point under the finger, each move shifts the camera to bring that point back
 * beneath it, and the speed measured on the way feeds the glide afterwards. Movement is clamped to
 * the viewable area before it is applied. The finger events are subscribed here, but the derived
 * class has to call `Glide` every frame, or neither momentum nor gliding works.
 */
#include "level/camera/draggable_camera.h"

#include "core/utilities/my_utilities.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"

namespace bk {
namespace {

/// How quickly the measured velocity follows the finger, per second.
constexpr float kVelocityResponse = 10;
// The share of the velocity left after one second of gliding. Half a second leaves the square root
// of it, about 0.27.
constexpr float kSpeedKeptPerSecond = 0.075F;
/// In world units a second.
constexpr float kSlowestGlide = 1;

/// Unlike `std::clamp` it allows `min` above `max`, as when the view is larger than the area.
float Confine(float value, float min, float max) { return value < min ? min : std::min(value, max); }

}  // namespace

REGISTER_TYPE(DraggableCamera)

void DraggableCamera::StopTouchInput() {
  _draggingFinger.reset();
  _canDrag = false;
  _isDragging = false;
  StopGliding();
}

Vec2 DraggableCamera::GetPositionWithinBounds(Vec2 position) {
  const Vec2 viewSize = Get<Camera>().ViewSize();
  // The bounds are kept for as long as the view keeps its size, so the area must not change on its
  // own in between.
  if (viewSize != _boundsViewSize) {
    const Rect area = ViewableArea();
    _boundsViewSize = viewSize;
    _bounds = {area.min + viewSize / 2.0F, area.max - viewSize / 2.0F};
  }
  return {Confine(position.x, _bounds.min.x, _bounds.max.x), Confine(position.y, _bounds.min.y, _bounds.max.y)};
}

// Works its bounds out afresh and leaves the cached ones alone, since those belong to the size
// that is drawn.
Vec2 DraggableCamera::GetPositionWithinBounds(Vec2 position, Vec2 viewSize) const {
  const Rect area = ViewableArea();
  const Rect bounds{area.min + viewSize / 2.0F, area.max - viewSize / 2.0F};
  return {Confine(position.x, bounds.min.x, bounds.max.x), Confine(position.y, bounds.min.y, bounds.max.y)};
}

void DraggableCamera::SetPositionWithinBounds(Vec2 position) {
  GetEntity().SetPosition(GetPositionWithinBounds(position));
}

void DraggableCamera::OnFirstFrame() {
  Input& input = Input::Instance();
  input.OnFingerDown.Subscribe(this, &DraggableCamera::Grab);
  input.OnFingerMove.Subscribe(this, &DraggableCamera::Drag);
  input.OnFingerUp.Subscribe(this, &DraggableCamera::Release);
}

void DraggableCamera::Glide() {
  if (Time::Scale() == 0) {
    // Momentum is dropped while time stands still, so the view does not slide off when time
    // resumes.
    StopGliding();
  } else if (_isDragging) {
    MeasureVelocity();
  } else if (std::abs(_velocity.x) > kSlowestGlide || std::abs(_velocity.y) > kSlowestGlide) {
    _velocity *= std::pow(kSpeedKeptPerSecond, Time::Delta());
    SetPositionWithinBounds(Position() + _velocity * Time::Delta());
  }
}

void DraggableCamera::Grab(const Finger& finger) {
  if (_draggingFinger || !_canDrag || MyUtilities::TouchesScreenSpaceUI(finger.position)) return;
  _draggingFinger = finger.id;
  _dragOriginWorldPosition = Get<Camera>().ScreenToWorld(finger.position);
  _lastPosition = Position();
  StopGliding();
}

void DraggableCamera::Drag(const Finger& finger) {
  // An empty optional equals no id, so moves are also ignored while no finger is held.
  if (_draggingFinger != finger.id) return;
  // With the default threshold, exactly 10 pixels is still a tap. Once a drag has begun the
  // distance no longer matters, so the finger may return to its start.
  if (!_isDragging && Distance(finger.position, finger.downPosition) <= _dragMoveThreshold) return;
  _isDragging = true;
  // If the finger took hold at x = 5 and is now over x = 3, the camera moves by +2, which puts 5
  // under it again.
  SetPositionWithinBounds(Position() + _dragOriginWorldPosition - Get<Camera>().ScreenToWorld(finger.position));
  OnDragging.Raise({finger.position});
}

void DraggableCamera::Release(const Finger& finger) {
  if (_draggingFinger != finger.id) return;
  // Takes in movement made since the last measurement. Without any, measuring again would only
  // pull the velocity towards zero.
  if (Position() != _lastPosition) MeasureVelocity();
  _draggingFinger.reset();
  _isDragging = false;
}

// Once a frame rather than once a move: a mouse reports several moves a frame, and a resting finger none.
void DraggableCamera::MeasureVelocity() {
  const Vec2 step = Position() - std::exchange(_lastPosition, Position());
  const float seconds = Time::Delta();
  // Smooths out jerky input: from rest, a step of 0.1 in 0.02 seconds measures 5 units a second,
  // of which a fifth is taken, giving 1. Frames of 0.1 seconds or longer take the measured value
  // whole.
  if (seconds > 0) _velocity += (step / seconds - _velocity) * Clamp01(kVelocityResponse * seconds);
}

}  // namespace bk
