#pragma once

#include "combat/troops/player_unit.h"

namespace bk {

/// A troop that strikes its target directly.
class MeleePlayerUnit final : public PlayerUnit {
  float TownUpgradeMultiplier() const override;
  void DeliverHit(HealthSystem& target) override;

  AUTHORED(MeleePlayerUnit, PlayerUnit)
};

}  // namespace bk
