#pragma once

#include <vector>

#include "combat/health/health_system.h"
#include "powers/abilities/chance_ability.h"

namespace bk {

/// An ability with a chance to freeze enemies. The kinds differ in what sets it off and whom it catches.
class FreezingAbility : public ChanceAbility {
 protected:
  /// Does nothing to what is no enemy.
  void Freeze(const Entity& target) const;
  void FreezeSurvivors(const std::vector<DamagedTarget>& targets) const;

 private:
  Placeholders GetPlaceholders() const override;

  Tiered<float> _freezeDuration;

  AUTHORED(FreezingAbility, ChanceAbility, _freezeDuration)
};

}  // namespace bk
