#pragma once

#include "engine/scene/component.h"

namespace bk {

/// The menu tutorial's arrow, which nudges the control to press.
class ArrowHintUI final : public Component {
 public:
  struct Motion {
    /// From where the template stands.
    Vec2 start{0};
    Vec2 distance{0};
    float duration = 0.5F;

    AUTHORED_RECORD(Motion, start, distance, duration)
  };

  void Setup(const Motion& motion);

 private:
  AUTHORED(ArrowHintUI, Component)
};

}  // namespace bk
