#pragma once

#include "powers/abilities/gear_ability.h"

namespace bk {

/// An ability that only sometimes answers its trigger.
class ChanceAbility : public GearAbility {
 protected:
  bool Roll() const;

  Tiered<float> _chancePct;

  AUTHORED(ChanceAbility, GearAbility, _chancePct)
};

}  // namespace bk
