#pragma once

#include "powers/blood_trials/blood_trial.h"

namespace bk {

/// Doubles the base price of every first build; discounts still come off it.
class InitialBuildingCostDouble final : public BloodTrial {
  void OnFirstFrame() override;

  AUTHORED(InitialBuildingCostDouble, BloodTrial)
};

/// The same for every upgrade.
class BuildingUpgradesCostDouble final : public BloodTrial {
  void OnFirstFrame() override;

  AUTHORED(BuildingUpgradesCostDouble, BloodTrial)
};

class BuildingsHasLessHealth final : public BloodTrial {
 public:
  std::string GetDescription() const override { return DescribeShare(_healthMultiplier); }

 private:
  void OnFirstFrame() override;

  float _healthMultiplier = 1;

  AUTHORED(BuildingsHasLessHealth, BloodTrial, _healthMultiplier)
};

class TowersDealLessDamage final : public BloodTrial {
 public:
  std::string GetDescription() const override { return DescribeShare(_damageMultiplier); }

 private:
  void OnFirstFrame() override;

  float _damageMultiplier = 1;

  AUTHORED(TowersDealLessDamage, BloodTrial, _damageMultiplier)
};

/// Troops that fall aren't replaced during the night.
class AlliedTroopsDoNotRevive final : public BloodTrial {
  void OnFirstFrame() override;

  AUTHORED(AlliedTroopsDoNotRevive, BloodTrial)
};

/// Any hit fells the town hall.
class TownHallDiesFromDamage final : public BloodTrial {
  void OnFirstFrame() override;

  AUTHORED(TownHallDiesFromDamage, BloodTrial)
};

}  // namespace bk
