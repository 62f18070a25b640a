#pragma once

#include "engine/content/template.h"
#include "powers/abilities/chance_ability.h"

namespace bk {

class AreaDamage;
class Projectile;

/// The hero's shot may explode; at higher tiers it also hits harder, and wider.
class CrossbowExplosiveArrowAbility final : public ChanceAbility {
  Placeholders GetPlaceholders() const override;
  void SetUp() override;
  void Prime(Projectile& shot) const;

  Tiered<float> _damageMultiplier;
  Tiered<Template<AreaDamage>> _explosionPrefab;

  AUTHORED(CrossbowExplosiveArrowAbility, ChanceAbility, _damageMultiplier, _explosionPrefab)
};

}  // namespace bk
