#pragma once

#include "combat/projectiles/projectile.h"
#include "powers/abilities/chance_ability.h"

namespace bk {

/// The hero's shot may poison all that it hurts.
class PoisonAbility final : public ChanceAbility {
  Placeholders GetPlaceholders() const override;
  std::string UnknownTierText() const override { return "Error: Unknown tier."; }
  void SetUp() override;
  void Envenom(const Projectile::TargetsDamagedEventArgs& hit) const;

  /// Of the hit, for each second.
  Tiered<float> _damageFromRangedMultiplier;
  Tiered<float> _duration;

  AUTHORED(PoisonAbility, ChanceAbility, _damageFromRangedMultiplier, _duration)
};

}  // namespace bk
