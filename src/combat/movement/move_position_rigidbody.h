#pragma once

#include <optional>

#include "combat/movement/moveable.h"
#include "engine/scene/component.h"

namespace bk {

class Body;

/// Takes the `Body` on its object straight to a point, as flyers go.
class MovePositionRigidbody final : public Component, public IMoveable {
 public:
  float MoveSpeed() const { return _moveSpeed; }

  void MoveTowards(Vec2 target) override { _targetPosition = target; }
  void StopMovement() override { _targetPosition.reset(); }
  void ChangeMoveSpeed(float multiplier) override { _moveSpeed *= multiplier; }

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  float _moveSpeed = 0;

  Ref<Body> _body;
  std::optional<Vec2> _targetPosition;

  AUTHORED(MovePositionRigidbody, Component, _moveSpeed)
};

}  // namespace bk
