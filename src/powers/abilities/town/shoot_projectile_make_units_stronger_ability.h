#pragma once

#include <vector>

#include "combat/health/health_system.h"
#include "engine/content/template.h"
#include "engine/scene/layers.h"
#include "powers/abilities/periodic_ability.h"

namespace bk {

class PlayerUnit;
class Projectile;

/// Fires a harmless shot at a troop near the hero, who grows bigger and stronger for good. From then on the first hit
/// of each night does the same to that troop again.
class ShootProjectileMakeUnitsStrongerAbility final : public PeriodicAbility {
  Placeholders GetPlaceholders() const override;
  void SetUp() override;
  void Act() override;
  bool IsAffected(const PlayerUnit& troop) const;
  void Strengthen(const HealthSystem::OnHitAttemptedEventArgs& hit);

  Tiered<float> _healthMultiplier;
  Tiered<float> _damageMultiplier;
  float _searchRadius = 0;
  LayerMask _targetLayerMask;
  Template<Projectile> _projectilePrefab;

  /// Those strengthened tonight.
  std::vector<Ref<PlayerUnit>> _affectedPlayerUnits;

  AUTHORED(ShootProjectileMakeUnitsStrongerAbility, PeriodicAbility, _healthMultiplier, _damageMultiplier,
           _searchRadius, _targetLayerMask, _projectilePrefab)
};

}  // namespace bk
