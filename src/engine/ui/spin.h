#pragma once

#include "engine/scene/component.h"

namespace bk {

/// Turns its object for ever, in real time.
class Spin final : public Component {
  void OnFrame() override;

  float _degreesPerSecond = 0;

  float _angle = 0;

  AUTHORED(Spin, Component, _degreesPerSecond)
};

}  // namespace bk
