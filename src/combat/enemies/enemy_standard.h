#pragma once

#include "combat/enemies/enemy.h"

namespace bk {

/// The rank and file. If its kind is so minded, a hit from the hero makes it forget all else and run after him for a
/// while, as long as no wall comes between them.
class EnemyStandard : public Enemy {
 protected:
  void ReactToHit(const HealthSystem::DamageTakenEventArgs& hit) override;
  void Act() override;

 private:
  bool IsChaseOver() const;

  bool _chaseWhenDamagedByHero = false;
  float _chaseHeroDuration = 5;

  float _chaseHeroTimeRemaining = 0;

  AUTHORED(EnemyStandard, Enemy, _chaseWhenDamagedByHero, _chaseHeroDuration)
};

}  // namespace bk
