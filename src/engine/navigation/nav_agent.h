#pragma once

#include <optional>

#include "engine/navigation/nav_grid.h"
#include "engine/navigation/sidestep.h"
#include "engine/physics/body.h"

namespace bk {

/// Walks the `Body` on its object to a destination, or as near as one can get: round the scenery by the scene's
/// `NavGrid` (in a straight line without one), and round other units as it meets them.
class NavAgent final : public Component {
 public:
  /// Cheap enough to call in every frame.
  void SetDestination(Vec2 destination) { _destination = destination; }
  /// None until one is set.
  std::optional<Vec2> Destination() const { return _destination; }
  /// A stopped agent keeps its destination, and holds its ground against the crowd.
  bool IsStopped() const { return _stopped; }
  void SetStopped(bool stopped) { _stopped = stopped; }
  float MaxSpeed() const { return _maxSpeed; }
  void SetMaxSpeed(float speed) { _maxSpeed = speed; }
  /// Along its path, whatever the jostling, so it is steady enough to face by. Zero when stopped or arrived.
  Vec2 DesiredVelocity() const { return _stopped ? Vec2(0) : _desiredVelocity; }

 private:
  int CreationOrder() const override { return kEngineOrder; }
  void OnEnable() override { _body = Get<Body>(); }
  void OnDisable() override { Halt(); }
  void OnPhysicsStep() override;

  void Halt();
  void PlanIfDue();
  Vec2 RestOfLeg() const;
  /// Whether a neighbour stands on the destination, or has come as near to it as the crowd there allows.
  bool IsQueuedBehind(const Neighbour& neighbour, Vec2 heading) const;

  float _maxSpeed = 1;
  bool _stopped = false;

  Ref<Body> _body;
  std::optional<Vec2> _destination;
  Vec2 _desiredVelocity{0};
  Leg _leg;
  Vec2 _plannedDestination{0};
  int _stepsToPlan = 0;
  int _stepsToLook = 0;
  bool _queued = false;
  bool _arrived = false;
  Sidestep _sidestep;

  AUTHORED(NavAgent, Component, _maxSpeed, _stopped)
};

}  // namespace bk
