/*
 * Writes the offset and size through a cast that gives null for non-boxes.
 */
#include "combat/buildings/box_shape.h"

#include "engine/physics/colliders.h"

namespace bk {

void BoxShape::ApplyTo(Collider& collider) const {
  if (auto* box = As<BoxCollider>(&collider)) {
    box->SetOffset(Offset);
    box->SetSize(Size);
  }
}

}  // namespace bk
