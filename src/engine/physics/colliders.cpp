#include "engine/physics/colliders.h"

#include "engine/content/register.h"

namespace bk {
namespace {

Shape TracePath(std::span<const Vec2> path, bool filled, const Affine& toWorld, std::vector<Vec2>& points) {
  points.clear();
  for (const Vec2 point : path) points.push_back(toWorld.Point(point));
  // A collider that is still waiting for its path is a dot, so that its bounds mean something.
  if (points.empty()) points.push_back(toWorld.origin);
  return {.points = points, .filled = filled};
}

}  // namespace

REGISTER_TYPE(CircleCollider)
REGISTER_TYPE(BoxCollider)
REGISTER_TYPE(PolygonCollider)
REGISTER_TYPE(EdgeCollider)

Shape CircleCollider::Trace(const Affine& toWorld, std::vector<Vec2>& points) const {
  points.assign(1, toWorld.origin);
  return {points, _radius * std::sqrt(std::max(SquaredLength(toWorld.x), SquaredLength(toWorld.y)))};
}

Shape BoxCollider::Trace(const Affine& toWorld, std::vector<Vec2>& points) const {
  return TracePath(Rect::Around(Vec2(0), _size).Corners(), true, toWorld, points);
}

Shape PolygonCollider::Trace(const Affine& toWorld, std::vector<Vec2>& points) const {
  return TracePath(_path, true, toWorld, points);
}

Shape EdgeCollider::Trace(const Affine& toWorld, std::vector<Vec2>& points) const {
  return TracePath(_points, false, toWorld, points);
}

}  // namespace bk
