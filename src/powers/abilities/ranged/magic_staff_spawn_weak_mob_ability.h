#pragma once

#include <vector>

#include "combat/health/health_system.h"
#include "combat/projectiles/projectile.h"
#include "engine/content/template.h"
#include "engine/scene/layers.h"
#include "powers/abilities/chance_ability.h"

namespace bk {

class AreaDamage;
class Enemy;

/// The hero's shot may turn an enemy on foot into a chicken. At higher tiers the chicken explodes when it dies, and
/// pays.
class MagicStaffSpawnWeakMobAbility final : public ChanceAbility {
  Placeholders GetPlaceholders() const override;
  void SetUp() override;
  void Hex(const Projectile::TargetsDamagedEventArgs& hit);
  bool CanTransform(const HealthSystem& target) const;
  void Transform(HealthSystem& target);
  void Burst(const HealthSystem::HealthDepletedEventArgs& death) const;

  Tiered<float> _explosionDamageFromRangedMultiplier;
  Tiered<int> _coinsFromKillingChicken;
  Template<Enemy> _chickenPrefab;
  Template<AreaDamage> _explosionPrefab;
  LayerMask _targetLayerMask;

  std::vector<Ref<HealthSystem>> _spawnedChickens;

  AUTHORED(MagicStaffSpawnWeakMobAbility, ChanceAbility, _explosionDamageFromRangedMultiplier, _coinsFromKillingChicken,
           _chickenPrefab, _explosionPrefab, _targetLayerMask)
};

}  // namespace bk
