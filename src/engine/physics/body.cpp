/*
 * Carries a body through a physics step and keeps its object in line with it. `BeginMove` turns
 * the target, or else the velocity, into the velocity of the step, `EndMove` takes in the point
 * that was reached, and `PlaceObject` writes a position to the object. `_placedPosition` holds
 * what the object was last known to have, so that `NoticeTeleport` can tell a change made by
 * others from the body's own.
 */
#include "engine/physics/body.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "engine/physics/solver.h"

namespace bk {
namespace {

/// What a move may miss its point by through rounding alone.
constexpr float kRoundingError = 1e-4F;

}  // namespace

REGISTER_TYPE(Body)

void Body::MoveTo(Vec2 position) {
  NoticeTeleport();
  _nextPosition = position;
  _movedToPoints = true;
}

void Body::SetExcludedLayers(LayerMask layers) {
  if (std::exchange(_excludedLayers, layers) != layers) AlterColliders();
}

std::span<const Neighbour> Body::Neighbours() const { return Physics::Instance()._solver->NeighboursOf(*this); }

void Body::OnEnable() {
  _placedPosition = Position();
  Teleport(_placedPosition);
  Physics::Instance()._bodies.push_back(this);
  AlterColliders();
}

void Body::OnDisable() {
  std::erase(Physics::Instance()._bodies, this);
  Physics::Instance()._solver->Remove(*this);
  // By now the body isn't in the list any more, and its colliders have to look for their body
  // again.
  AlterColliders();
}

void Body::AlterColliders() {
  for (Collider* collider : GetEntity().FindAllInChildren<Collider>()) collider->NoteAltered();
}

void Body::NoticeTeleport() {
  if (!std::exchange(_mayBeTeleported, false) || Position() == _placedPosition) return;
  _placedPosition = Position();
  Teleport(_placedPosition);
}

void Body::Teleport(Vec2 position) {
  _position = position;
  _previousPosition = position;
  _nextPosition.reset();
  Physics::Instance()._solver->Place(*this);
}

void Body::PlaceObject(Vec2 position) {
  if (position == _placedPosition) return;
  GetEntity().SetPosition(position);
  // Read back instead of copied, since `NoticeTeleport` compares exactly and the object may give
  // back a slightly rounded value.
  _placedPosition = Position();
  _mayBeTeleported = false;
}

Vec2 Body::BeginMove() {
  // With a step of 0.02, a target that is 0.5 away asks for a velocity of 25.
  const Vec2 velocity = _nextPosition ? (*_nextPosition - _position) / Time::kStep : _velocity;
  _previousPosition = _position;
  _standing = velocity == Vec2(0);
  return velocity;
}

void Body::EndMove(Vec2 reached) {
  _position = _nextPosition && Distance(reached, *_nextPosition) < kRoundingError ? *_nextPosition : reached;
  _nextPosition.reset();
}

}  // namespace bk
