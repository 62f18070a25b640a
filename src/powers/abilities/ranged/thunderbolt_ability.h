#pragma once

#include "combat/health/health_system.h"
#include "combat/projectiles/projectile.h"
#include "engine/content/template.h"
#include "powers/abilities/chance_ability.h"

namespace bk {

/// The hero's shot may call thunderbolts down on its target; at higher tiers every critical hit does.
class ThunderboltAbility final : public ChanceAbility {
  Placeholders GetPlaceholders() const override;
  void SetUp() override;
  void CallThunder(const Projectile::TargetsDamagedEventArgs& hit);
  Sequence Strike(DamagedTarget target) const;

  /// Of the hit that calls them.
  Tiered<float> _damageFromRangedMultiplier;
  Tiered<int> _thunderboltAmount;
  Tiered<bool> _critsAlwaysTrigger;
  Template<> _thunderboltEffect;

  AUTHORED(ThunderboltAbility, ChanceAbility, _damageFromRangedMultiplier, _thunderboltAmount, _critsAlwaysTrigger,
           _thunderboltEffect)
};

}  // namespace bk
