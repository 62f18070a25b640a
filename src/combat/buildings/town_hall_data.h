#pragma once

#include "combat/buildings/building_option.h"
#include "combat/buildings/shooting_building_data.h"
#include "core/utilities/lists.h"

namespace bk {

class TownHallData final : public ShootingBuildingData {
 public:
  struct BuildingBlueprint {
    Picture Sprite;
    Template<> DestroyedBuildingPrefab;
    float BaseHealth = 0;
    float BaseSearchRadius = 0;
    float BaseAttackInterval = 1;
    /// The choices offered for reaching this level.
    std::vector<BuildingOption> BuildingOptions;

    AUTHORED_RECORD(BuildingBlueprint, Sprite, DestroyedBuildingPrefab, BaseHealth, BaseSearchRadius,
                    BaseAttackInterval, BuildingOptions)
  };

  const std::vector<BuildingBlueprint>& Levels() const { return _levels; }
  /// The hall's name for its attack speed multiplier: a larger one shoots more often.
  float AttackIntervalMultiplier() const { return AttackSpeedMultiplier(); }
  void SetAttackIntervalMultiplier(float value) { SetAttackSpeedMultiplier(value); }

  int OptionCount(int index) const override { return CountOf(_levels.at(index).BuildingOptions); }

 private:
  std::vector<BuildingBlueprint> _levels;

  AUTHORED(TownHallData, ShootingBuildingData, _levels)
};

}  // namespace bk
