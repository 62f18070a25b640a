/*
 * Follows a single finger from touch to lift and turns its distance from the joystick into
 * MovementAmount. Grab claims the finger and moves the joystick under it, Steer answers to that
 * finger alone, and Release resets everything. Finger positions come in screen pixels and are
 * divided by the canvas scale before they meet anchored positions.
 */
#include "level/input/touch_movement.h"

#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "level/waves/wave_manager.h"

namespace bk {

REGISTER_TYPE(FloatingJoystick)
REGISTER_TYPE(TouchMovement)

void TouchMovement::OnFirstFrame() {
  const auto& rect = _joystick->Get<RectTransform>();
  // Size and resting place are read before any wave event can move the joystick; Release needs the
  // latter to put it back.
  _joystickSize = rect.Size();
  _joystickDefaultPosition = rect.AnchoredPosition();

  WaveManager& waves = WaveManager::Instance();
  waves.OnWaveStarted.Subscribe(this, [this] { _joystick->GetEntity().Show(); });
  waves.OnWaveWon.Subscribe(this, [this] {
    // The night can end with the finger still down, so the grip is let go here without waiting for
    // the lift.
    Release();
    _joystick->GetEntity().Hide();
  });
}

void TouchMovement::OnEnable() {
  Input& input = Input::Instance();
  input.OnFingerDown.Subscribe(this, &TouchMovement::Grab);
  input.OnFingerMove.Subscribe(this, &TouchMovement::Steer);
  input.OnFingerUp.Subscribe(this, [this](const Finger& finger) {
    if (_movementFinger == finger.id) Release();
  });
}

void TouchMovement::OnDisable() {
  Input& input = Input::Instance();
  for (auto* event : {&input.OnFingerDown, &input.OnFingerMove, &input.OnFingerUp}) event->Unsubscribe(this);
}

void TouchMovement::Grab(const Finger& finger) {
  // While one finger steers, further ones are ignored, and so is a touch on the right half.
  if (_movementFinger || finger.position.x > Screen::Width() / 2) return;
  if (!WaveManager::Instance().WaveInProgress() || MyUtilities::TouchesScreenSpaceUI(finger.position)) return;
  _movementFinger = finger.id;
  _movementAmount = Vec2(0);
  _joystick->Get<RectTransform>().SetAnchoredPosition(ClampStartPosition(finger.position / CanvasScale()));
}

void TouchMovement::Steer(const Finger& finger) {
  if (_movementFinger != finger.id) return;
  const Vec2 pull = finger.position / CanvasScale() - _joystick->Get<RectTransform>().AnchoredPosition();
  const float radius = _joystickSize.x / 2;
  // The knob stops at the rim: with a radius of 100, a pull of (50, 0) gives an amount of 0.5 and
  // a pull of (120, 0) gives 1.
  const Vec2 knob = MoveTowards(Vec2(0), pull, radius);
  _joystick->Knob().SetAnchoredPosition(knob);
  _movementAmount = knob / radius;
}

void TouchMovement::Release() {
  _movementFinger.reset();
  _movementAmount = Vec2(0);
  _joystick->Knob().SetAnchoredPosition(Vec2(0));
  _joystick->Get<RectTransform>().SetAnchoredPosition(_joystickDefaultPosition);
}

// Asked anew each time, because a window can be resized.
float TouchMovement::CanvasScale() const { return _canvasRectTransform->GetEntity().WorldScale().x; }

Vec2 TouchMovement::ClampStartPosition(Vec2 position) const {
  const Vec2 half = _joystickSize / 2.0F;
  const float padding = _padding / CanvasScale();
  const float top = Screen::Height() / CanvasScale() - half.y;
  // Only a joystick that would stick out is moved, and then by the padding as well. With a half
  // size of 100 and a padding of 25, x = 60 becomes 125 while x = 110 stays. The right edge needs
  // no check, as Grab takes no finger from that half.
  if (position.x < half.x) position.x = half.x + padding;
  if (position.y < half.y) {
    position.y = half.y + padding;
  } else if (position.y > top) {
    position.y = top - padding;
  }
  return position;
}

}  // namespace bk
