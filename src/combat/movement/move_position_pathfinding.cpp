/*
 * Passes movement orders on to the agent, which holds the destination, the stop and the speed.
 */
#include "combat/movement/move_position_pathfinding.h"

#include "engine/content/register.h"
#include "engine/navigation/nav_agent.h"

namespace bk {

REGISTER_TYPE(MovePositionPathfinding)

void MovePositionPathfinding::OnCreate() { _agent = Get<NavAgent>(); }

void MovePositionPathfinding::MoveTowards(Vec2 target) {
  // Lifts the stop that `StopMovement` set, which a new destination alone needn't do.
  _agent->SetStopped(false);
  _agent->SetDestination(target);
}

void MovePositionPathfinding::StopMovement() { _agent->SetStopped(true); }

void MovePositionPathfinding::ChangeMoveSpeed(float multiplier) {
  _agent->SetMaxSpeed(_agent->MaxSpeed() * multiplier);
}

}  // namespace bk
