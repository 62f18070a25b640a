#pragma once

#include "combat/buildings/building_data.h"

namespace bk {

class ProjectileShooter;

/// The multipliers that towers and the town hall hand to their shooters.
class ShootingBuildingData : public BuildingData {
 public:
  float DamageMultiplier() const { return _damageMultiplier; }
  void SetDamageMultiplier(float value) { SetMultiplier(_damageMultiplier, value); }
  float SearchRadiusMultiplier() const { return _searchRadiusMultiplier; }
  void SetSearchRadiusMultiplier(float value) { SetMultiplier(_searchRadiusMultiplier, value); }
  /// A larger one shoots more often.
  float AttackSpeedMultiplier() const { return _attackSpeedMultiplier; }
  void SetAttackSpeedMultiplier(float value) { SetMultiplier(_attackSpeedMultiplier, value); }

  void ApplyMultipliersTo(ProjectileShooter& shooter) const;
  void ResetValues() override;

 private:
  float _damageMultiplier = 1;
  float _searchRadiusMultiplier = 1;
  float _attackSpeedMultiplier = 1;

  AUTHORED(ShootingBuildingData, BuildingData)
};

}  // namespace bk
