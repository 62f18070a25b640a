#pragma once

#include "combat/health/health_system.h"
#include "powers/abilities/chance_ability.h"

namespace bk {

/// Whoever kills a troop may be poisoned for it.
class PoisonRingAbility final : public ChanceAbility {
  Placeholders GetPlaceholders() const override;
  void SetUp() override;
  void Avenge(const HealthSystem::HealthDepletedEventArgs& death) const;

  /// Of the fallen troop's, for each second.
  Tiered<float> _damageFromMaxHealthMultiplier;
  Tiered<float> _duration;

  AUTHORED(PoisonRingAbility, ChanceAbility, _damageFromMaxHealthMultiplier, _duration)
};

}  // namespace bk
