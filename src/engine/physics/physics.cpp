/*
 * Runs the physics steps and answers queries, both from one index. Colliders that change wait in
 * `_changed`, and `CurrentIndex` takes them in before anything looks, so a query sees a move made
 * just before it. `FinishStep` lets the solver move the bodies, digs out the buried, places
 * objects and reports to the triggers. `SmoothBodies` then sets the objects between the last two
 * steps.
 */
#include "engine/physics/physics.h"

#include "engine/base/clock.h"
#include "engine/base/prefetch.h"
#include "engine/physics/body.h"
#include "engine/physics/solver.h"

namespace bk {
namespace {

/// The nearest place with room for a circle, found on ever wider rings.
std::optional<Vec2> FindRoom(Vec2 around, float radius, LayerMask solids) {
  constexpr int kDirections = 32;
  constexpr float kFarthest = 200;
  // The rings lie 0.1 apart up to a distance of 1, and a tenth of the distance from there on:
  // after 2 comes 2.2.
  for (float distance = 0.1F; distance < kFarthest; distance += std::max(0.1F, distance / 10)) {
    for (int i = 0; i < kDirections; ++i) {
      const Vec2 place = around + DirectionOf(360.0F * static_cast<float>(i) / kDirections) * distance;
      if (Physics::IsClear({{&place, 1}, radius}, solids)) return place;
    }
  }
  return std::nullopt;
}

}  // namespace

Physics::Physics(const CollisionTable& table) : _solver(std::make_unique<Solver>(table)) {}

Physics::~Physics() = default;

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
  return Overlap({{&center, 1}, radius}, layers);
}

std::vector<Collider*> Physics::OverlapBox(Vec2 center, Vec2 size, LayerMask layers) {
  const auto corners = Rect::Around(center, size).Corners();
  return Overlap({.points = corners, .filled = true}, layers);
}

std::vector<Collider*> Physics::Overlap(const Shape& shape, LayerMask layers) {
  std::vector<Collider*> found;
  Instance().CurrentIndex().ForEachNear(shape.Bounds(), layers, [&](Collider& collider) {
    if (shape.Overlaps(collider.GetShape())) found.push_back(&collider);
  });
  return found;
}

Collider* Physics::OverlapPoint(Vec2 point, LayerMask layers) {
  const std::vector<Collider*> found = OverlapCircle(point, 0, layers);
  const auto distance = [point](const Collider* collider) { return Distance(collider->Bounds().Center(), point); };
  return found.empty() ? nullptr : std::ranges::min(found, {}, distance);
}

std::optional<LineHit> Physics::LineCast(Vec2 from, Vec2 to, LayerMask layers) {
  std::optional<LineHit> hit;
  float least = kInfinity;
  Instance().CurrentIndex().ForEachNear({glm::min(from, to), glm::max(from, to)}, layers, [&](Collider& collider) {
    const std::optional<float> share = collider.GetShape().Cast(from, to);
    // Of two that are hit equally early, the one found first stays.
    if (!share || *share >= least) return;
    least = *share;
    hit = {&collider, from + (to - from) * least};
  });
  return hit;
}

bool Physics::IsClear(const Shape& shape, LayerMask layers) {
  return !Instance().CurrentIndex().AnyNear(shape.Bounds(), layers, [&shape](const Collider& collider) {
    // `_body` is up to date here, because `CurrentIndex` has just run `TakeIn` on all that was
    // waiting.
    return !collider.IsTrigger() && !collider._body && shape.Overlaps(collider.GetShape());
  });
}

void Physics::BeginStep() {
  ForEachPrefetched(_bodies, [](Body* body) {
    // Placing first would overwrite a position that someone else has set.
    body->NoticeTeleport();
    if (body->IsPlacedEachStep()) body->PlaceObject(body->_position);
  });
}

void Physics::FinishStep() {
  for (Body* body : _bodies) body->NoticeTeleport();
  // Called for its effect: the solver has to hear of changed colliders before it steps.
  CurrentIndex();
  _solver->Step(_bodies);
  // Digging out comes before the placing, so that an object placed below goes straight to where
  // there is room.
  for (const Collider* collider : _solver->Buried()) DigOut(*collider);
  for (Body* body : _bodies) {
    if (body->IsPlacedEachStep()) body->PlaceObject(body->_position);
  }
  // The index is asked for anew, since placing the objects can have moved their colliders.
  _triggers.Report(CurrentIndex());
}

void Physics::SmoothBodies() {
  const float fraction = Time::StepFraction();
  for (std::size_t i = 0; i < _bodies.size(); ++i) {
    // The step has just had the bodies in hand, but not their objects.
    if (i + kPrefetchDistance < _bodies.size()) Prefetch(&_bodies[i + kPrefetchDistance]->GetEntity());
    Body& body = *_bodies[i];
    body.NoticeTeleport();
    // A body that went from 10 to 12 is drawn at 10.5 when the fraction is 0.25.
    body.PlaceObject(body._previousPosition + body.Travel() * fraction);
  }
}

const ColliderIndex& Physics::CurrentIndex() {
  ForEachPrefetched(_changed, [this](Collider* collider) {
    // The reference may have become empty while it waited.
    if (collider) TakeIn(*collider);
  });
  _changed.clear();
  return _index;
}

void Physics::TakeIn(Collider& collider) {
  // Cleared even for one that isn't live, or it could never be queued again once it is enabled.
  collider._queued = false;
  if (!collider.IsLive()) return;
  // A collider that isn't indexed has layer -1, so it counts as altered and looks for its body.
  collider._altered |= collider._indexedLayer != collider.Layer();
  _index.Update(collider);
  if (collider._altered) {
    Body* body = collider.FindInParents<Body>();
    collider._body = body && body->IsLive() ? body : nullptr;
    _triggers.Update(collider);
  }
  _solver->Update(collider);
  collider._altered = false;
}

void Physics::Remove(Collider& collider) {
  _index.Remove(collider);
  _solver->Remove(collider);
  _triggers.Remove(collider);
}

void Physics::DigOut(const Collider& collider) {
  Body& body = *collider._body;
  const LayerMask solids = _solver->SolidTo(collider);
  // One that was squeezed in goes back to where it came from, since the nearest room may lie beyond a wall.
  const Vec2 before = body._previousPosition + body._solidOffset;
  // The old place only needs its centre clear of scenery, while `FindRoom` wants room for the
  // whole circle.
  const std::optional<Vec2> room =
      IsClear({{&before, 1}}, solids) ? before : FindRoom(before, body._solidRadius, solids);
  // `Teleport` resets the previous position too, so that smoothing doesn't draw the body sliding
  // through the wall. Without any room it stays where it is.
  if (room) body.Teleport(*room - body._solidOffset);
}

}  // namespace bk
