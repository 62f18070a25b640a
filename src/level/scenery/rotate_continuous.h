#pragma once

#include "engine/scene/component.h"

namespace bk {

/// Keeps its object turning, in game time.
class RotateContinuous final : public Component {
  void OnFrame() override;

  /// The world is flat, so this is only the sense: 1 is counter-clockwise, -1 clockwise.
  float _rotationAxis = 1;
  /// Degrees a second.
  float _rotationSpeed = 0;

  AUTHORED(RotateContinuous, Component, _rotationAxis, _rotationSpeed)
};

}  // namespace bk
