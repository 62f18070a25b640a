#pragma once

#include "combat/hero/weapon.h"
#include "engine/content/template.h"
#include "powers/abilities/chance_ability.h"

namespace bk {

class AreaDamageOverTime;

/// A melee hit may leave a pool of fire under its target.
class FireAreaDamageAbility final : public ChanceAbility {
  Placeholders GetPlaceholders() const override;
  void SetUp() override;
  void Ignite(const Weapon::OnMeleeDamageDealtEventArgs& hit) const;

  Tiered<float> _damageFromMeleeMultiplier;
  Tiered<float> _duration;
  Template<AreaDamageOverTime> _fireaAOE;

  AUTHORED(FireAreaDamageAbility, ChanceAbility, _damageFromMeleeMultiplier, _duration, _fireaAOE)
};

}  // namespace bk
