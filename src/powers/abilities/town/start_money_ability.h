#pragma once

#include "powers/abilities/ability.h"

namespace bk {

/// The level starts with more money. At higher tiers each won night pays more too.
class StartMoneyAbility final : public Ability {
  Placeholders GetPlaceholders() const override;
  void OnFirstFrame() override;

  Tiered<int> _startMoney;
  Tiered<int> _nightWonExtraMoney;

  AUTHORED(StartMoneyAbility, Ability, _startMoney, _nightWonExtraMoney)
};

}  // namespace bk
