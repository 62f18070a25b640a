/*
 * Holds what a mine is made from. The start income, the sprites and the rubble are the same for
 * all levels, while the option and the health differ by level.
 */
#pragma once

#include "combat/buildings/building_data.h"
#include "combat/buildings/building_option.h"

namespace bk {

class MineData final : public BuildingData {
 public:
  struct BuildingBlueprint {
    BuildingOption Option;
    float BaseHealth = 0;

    AUTHORED_RECORD(BuildingBlueprint, Option, BaseHealth)
  };

  int BaseStartIncome() const { return _baseStartIncome; }
  /// From full to worked out.
  const std::vector<Picture>& BuildingSprites() const { return _buildingSprites; }
  Template<> DestroyedBuildingPrefab() const { return _destroyedBuildingPrefab; }
  const std::vector<BuildingBlueprint>& Levels() const { return _levels; }

  // The same range that Mine::SetYield clamps to, so an accepted income is loaded unchanged.
  bool CanHaveSaved(int /*level*/, int income) const override { return income >= 1 && income <= _baseStartIncome; }

 private:
  int _baseStartIncome = 1;
  // Indexed by start income minus current income, so it needs at least as many pictures as the
  // start income.
  std::vector<Picture> _buildingSprites;
  Template<> _destroyedBuildingPrefab;
  std::vector<BuildingBlueprint> _levels;

  AUTHORED(MineData, BuildingData, _baseStartIncome, _buildingSprites, _destroyedBuildingPrefab, _levels)
};

}  // namespace bk
