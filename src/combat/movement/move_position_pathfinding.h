#pragma once

#include "combat/movement/moveable.h"
#include "engine/scene/component.h"

namespace bk {

class NavAgent;

/// Walks round what is in the way, with the `NavAgent` on its object.
class MovePositionPathfinding final : public Component, public IMoveable {
 public:
  NavAgent& Agent() const { return *_agent; }

  void MoveTowards(Vec2 target) override;
  void StopMovement() override;
  void ChangeMoveSpeed(float multiplier) override;

 private:
  /// Ready before the unit that steers it.
  int CreationOrder() const override { return kEngineOrder + 1; }
  void OnCreate() override;

  Ref<NavAgent> _agent;

  AUTHORED(MovePositionPathfinding, Component)
};

}  // namespace bk
