#pragma once

#include "engine/base/math.h"

namespace bk {

/// What the player can pick with one tap and put down with another: the hero and the troops.
class ISelectable {
 public:
  virtual ~ISelectable() = default;

  virtual void Select() = 0;
  virtual void Unselect() = 0;
  virtual void Place(Vec2 point) = 0;
};

}  // namespace bk
