#pragma once

#include "combat/health/health_system.h"
#include "engine/content/template.h"
#include "engine/scene/layers.h"
#include "powers/abilities/gear_ability.h"

namespace bk {

class AreaDamage;
class DeathEffect;

/// Leaves a decoy where the hero falls. At higher tiers it explodes when it is torn down, and pays.
class DecoyAbility final : public GearAbility {
  Placeholders GetPlaceholders() const override;
  std::string UnknownTierText() const override { return "Error: Unknown tier."; }
  void SetUp() override;
  void PlantDecoy();
  void TearDown(const HealthSystem::HealthDepletedEventArgs& death) const;

  Tiered<float> _healthFromMaxHealthMultiplier;
  Tiered<float> _damageFromMaxHealthMultiplier;
  Tiered<int> _coinsFromDeath;
  Template<HealthSystem> _decoyPrefab;
  Template<DeathEffect> _deathEffect;
  Template<AreaDamage> _explosionPrefab;
  LayerMask _targetExplosionLayerMask;

  AUTHORED(DecoyAbility, GearAbility, _healthFromMaxHealthMultiplier, _damageFromMaxHealthMultiplier, _coinsFromDeath,
           _decoyPrefab, _deathEffect, _explosionPrefab, _targetExplosionLayerMask)
};

}  // namespace bk
