#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace bk {

class RectTransform;

/// The joystick's picture. Its anchored position is its centre, from the canvas's lower left corner.
class FloatingJoystick final : public Component {
 public:
  RectTransform& Knob() const { return *_knob; }

 private:
  Ref<RectTransform> _knob;

  AUTHORED(FloatingJoystick, Component, _knob)
};

/// Turns a finger on the left half of the screen into the hero's steering, at night.
class TouchMovement final : public Component {
 public:
  /// At most 1 long.
  Vec2 MovementAmount() const { return _movementAmount; }

 private:
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;

  void Grab(const Finger& finger);
  void Steer(const Finger& finger);
  void Release();
  float CanvasScale() const;
  Vec2 ClampStartPosition(Vec2 position) const;

  Ref<RectTransform> _canvasRectTransform;
  Ref<FloatingJoystick> _joystick;
  /// Pixels left between the screen's edge and a joystick that had to be pushed back in.
  float _padding = 25;

  Vec2 _joystickSize{0};
  Vec2 _joystickDefaultPosition{0};
  std::optional<FingerId> _movementFinger;
  Vec2 _movementAmount{0};

  AUTHORED(TouchMovement, Component, _canvasRectTransform, _joystick, _padding)
};

}  // namespace bk
