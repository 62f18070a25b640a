#pragma once

#include "powers/abilities/ability.h"

namespace bk {

/// The ability of any item but the hero. It lies dormant until the item has been ascended once.
class GearAbility : public Ability {
 protected:
  /// Hooks its events, and makes its lasting changes to the hero.
  virtual void SetUp() = 0;

 private:
  void OnFirstFrame() final;

  AUTHORED(GearAbility, Ability)
};

}  // namespace bk
