#pragma once

#include "engine/content/template.h"
#include "powers/abilities/chance_ability.h"

namespace bk {

class AreaDamage;

/// A melee hit may carry on into a sweep that strikes every other enemy around the hero.
class DamageNearbyEnemiesAbility final : public ChanceAbility {
  Placeholders GetPlaceholders() const override;
  void SetUp() override;
  void Sweep();
  void ShowSweep(bool shown) const;

  Tiered<float> _damageFromMeleeMultiplier;
  Template<AreaDamage> _areaDamage;

  Ref<AreaDamage> _spawnedAreaDamage;

  AUTHORED(DamageNearbyEnemiesAbility, ChanceAbility, _damageFromMeleeMultiplier, _areaDamage)
};

}  // namespace bk
