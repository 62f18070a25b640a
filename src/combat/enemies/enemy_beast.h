#pragma once

#include "combat/enemies/enemy.h"

namespace bk {

/// Turns on the hero whenever he is within its reach, whatever else it was fighting.
class EnemyBeast final : public Enemy {
  void OnCreate() override;
  HealthSystem* FindTarget() const override;

  Ref<TargetFinder> _heroTargetFinder;

  AUTHORED(EnemyBeast, Enemy, _heroTargetFinder)
};

}  // namespace bk
