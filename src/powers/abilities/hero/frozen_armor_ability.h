#pragma once

#include "powers/abilities/freezing_ability.h"

namespace bk {

/// Whoever hurts the hero may be frozen for it.
class FrozenArmorAbility final : public FreezingAbility {
  void SetUp() override;

  AUTHORED(FrozenArmorAbility, FreezingAbility)
};

}  // namespace bk
