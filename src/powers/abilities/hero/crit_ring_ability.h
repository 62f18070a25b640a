#pragma once

#include "powers/abilities/gear_ability.h"

namespace bk {

/// Makes the critical hits of both of the hero's weapons likelier, and at higher tiers harder.
class CritRingAbility final : public GearAbility {
  Placeholders GetPlaceholders() const override;
  void SetUp() override;

  Tiered<float> _extraCritChancePct;
  Tiered<float> _extraCritDamagePct;

  AUTHORED(CritRingAbility, GearAbility, _extraCritChancePct, _extraCritDamagePct)
};

}  // namespace bk
