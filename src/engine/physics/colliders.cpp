/*
 * Gives each kind of collider its figure, and leaves the placing in the world to the helpers of
 * `Collider`.
 */
#include "engine/physics/colliders.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(CircleCollider)
REGISTER_TYPE(BoxCollider)
REGISTER_TYPE(PolygonCollider)
REGISTER_TYPE(EdgeCollider)

Shape CircleCollider::Trace(const Affine& toWorld) const { return TraceCircle(_radius, toWorld); }

Shape BoxCollider::Trace(const Affine& toWorld) const {
  // Centred on zero, because `toWorld` already includes the offset.
  return TracePath(Rect::Around(Vec2(0), _size).Corners(), true, toWorld);
}

Shape PolygonCollider::Trace(const Affine& toWorld) const { return TracePath(_path, true, toWorld); }

Shape EdgeCollider::Trace(const Affine& toWorld) const { return TracePath(_points, false, toWorld); }

}  // namespace bk
