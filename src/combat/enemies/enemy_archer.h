#pragma once

#include "combat/enemies/enemy_standard.h"

namespace bk {

/// A shooter. It doesn't stop for a hero who is alone in its sight, unless he provokes a chase.
class EnemyArcher final : public EnemyStandard {
  State ChooseState() override;

  bool SeesOnlyTheHero() const;

  AUTHORED(EnemyArcher, EnemyStandard)
};

}  // namespace bk
