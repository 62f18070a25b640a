#pragma once

#include "combat/hero/weapon.h"
#include "engine/content/template.h"
#include "powers/abilities/chance_ability.h"

namespace bk {

class PlayerUnit;

/// A melee kill may raise a ghost that fights for the hero until dawn.
class SwordSpawnGhostAbility final : public ChanceAbility {
  Placeholders GetPlaceholders() const override;
  void SetUp() override;
  void RaiseGhost(const Weapon::OnMeleeDamageDealtEventArgs& hit) const;

  Tiered<float> _damageFromMeleeMultiplier;
  Tiered<float> _healthFromMaxHealthMultiplier;
  Template<PlayerUnit> _ghostPrefab;

  AUTHORED(SwordSpawnGhostAbility, ChanceAbility, _damageFromMeleeMultiplier, _healthFromMaxHealthMultiplier,
           _ghostPrefab)
};

}  // namespace bk
