#pragma once

#include "powers/abilities/freezing_ability.h"

namespace bk {

/// A tower's shot may freeze all that it hurts.
class BetterTowersAbility final : public FreezingAbility {
  std::string UnknownTierText() const override { return "Error: Unknown tier."; }
  void SetUp() override;

  AUTHORED(BetterTowersAbility, FreezingAbility)
};

}  // namespace bk
