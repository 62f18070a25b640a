/*
 * Works out a collider's shape in the world when someone asks, and queues the collider for
 * `Physics` when it moves or alters. A move only marks the shape as stale, so several moves
 * between two looks cost one trace. The shape points into `_worldCenter` or `_worldPath`, which
 * the next trace overwrites.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/content/register.h"
#include "engine/physics/physics.h"

namespace bk {

REGISTER_TYPE(Collider)

Shape Collider::GetShape() const {
  if (std::exchange(_shapeIsStale, false)) {
    Affine toWorld = GetEntity().LocalToWorld();
    toWorld.origin = toWorld.Point(_offset);
    _shape = Trace(toWorld);
  }
  return _shape;
}

Shape Collider::TraceCircle(float radius, const Affine& toWorld) const {
  _worldCenter = toWorld.origin;
  // Axes of length 2 and 3 turn a radius of 0.5 into 1.5.
  return {{&_worldCenter, 1}, radius * std::sqrt(std::max(SquaredLength(toWorld.x), SquaredLength(toWorld.y)))};
}

Shape Collider::TracePath(std::span<const Vec2> path, bool filled, const Affine& toWorld) const {
  _worldPath.clear();
  for (const Vec2 point : path) _worldPath.push_back(toWorld.Point(point));
  // A collider that is still waiting for its path is a dot, so that its bounds mean something.
  if (_worldPath.empty()) _worldPath.push_back(toWorld.origin);
  return {.points = _worldPath, .filled = filled};
}

std::vector<Collider*> Collider::Overlapping(LayerMask layers) const {
  std::vector<Collider*> others = Physics::Overlap(GetShape(), layers);
  std::erase(others, this);
  return others;
}

void Collider::OnDisable() { Physics::Instance().Remove(*this); }

void Collider::OnMoved() {
  _shapeIsStale = true;
  // It waits in the queue once, however often it moves, until `Physics::TakeIn` clears the flag.
  if (IsLive() && !std::exchange(_queued, true)) Physics::Instance()._changed.emplace_back(this);
}

void Collider::NoteAltered() {
  _altered = true;
  OnMoved();
}

}  // namespace bk
