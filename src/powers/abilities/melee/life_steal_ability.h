#pragma once

#include "combat/hero/weapon.h"
#include "engine/content/template.h"
#include "powers/abilities/chance_ability.h"

namespace bk {

class TextMoveUpCanvasUI;

/// A melee hit may heal the hero by a share of its damage. At higher tiers it also sharpens both weapons.
class LifeStealAbility final : public ChanceAbility {
  Placeholders GetPlaceholders() const override;
  void SetUp() override;
  void Drain(const Weapon::OnMeleeDamageDealtEventArgs& hit) const;

  Tiered<float> _healFromMeleeMultiplier;
  Tiered<float> _extraCritChancePct;
  Template<TextMoveUpCanvasUI> _textEffectPrefab;

  AUTHORED(LifeStealAbility, ChanceAbility, _healFromMeleeMultiplier, _extraCritChancePct, _textEffectPrefab)
};

}  // namespace bk
