#pragma once

#include "engine/base/math.h"

namespace bk {

/// How a unit gets about.
class IMoveable {
 public:
  virtual ~IMoveable() = default;

  virtual void MoveTowards(Vec2 target) = 0;
  virtual void StopMovement() = 0;
  /// Changes add up: 1.2 twice makes 1.44.
  virtual void ChangeMoveSpeed(float multiplier) = 0;
};

}  // namespace bk
