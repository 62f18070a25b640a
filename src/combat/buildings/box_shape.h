#pragma once

#include "engine/content/authored.h"

namespace bk {

class Collider;

/// A box that a building's collider takes on as the building grows.
struct BoxShape {
  /// Leaves a collider of any other shape alone.
  void ApplyTo(Collider& collider) const;

  Vec2 Offset{0};
  Vec2 Size{1};

  AUTHORED_RECORD(BoxShape, Offset, Size)
};

}  // namespace bk
