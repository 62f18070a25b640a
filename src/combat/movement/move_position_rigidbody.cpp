/*
 * Moves the body by physics steps while a target point is set.
 */
#include "combat/movement/move_position_rigidbody.h"

#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/physics/body.h"

namespace bk {

REGISTER_TYPE(MovePositionRigidbody)

void MovePositionRigidbody::OnCreate() { _body = Get<Body>(); }

void MovePositionRigidbody::OnPhysicsStep() {
  // Needs the `bk::`, as the member `MoveTowards` hides the free function.
  if (_targetPosition) _body->MoveTo(bk::MoveTowards(Position(), *_targetPosition, _moveSpeed * Time::kStep));
}

}  // namespace bk
