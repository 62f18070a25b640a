/*
 * Gives each market level its starting income and its ceiling, and checks a saved income against
 * that ceiling.
 */
#pragma once

#include "combat/buildings/building_data.h"
#include "combat/buildings/building_option.h"

namespace bk {

class MarketData final : public BuildingData {
 public:
  struct BuildingBlueprint {
    BuildingOption Option;
    Template<> DestroyedBuildingPrefab;
    float BaseHealth = 0;
    int BaseIncome = 0;
    // The sprite list needs a picture for each income up to this one: a maximum of 6 takes six.
    int MaxIncome = 0;

    AUTHORED_RECORD(BuildingBlueprint, Option, DestroyedBuildingPrefab, BaseHealth, BaseIncome, MaxIncome)
  };

  /// By income, from 1.
  const std::vector<Picture>& Sprites() const { return _sprites; }
  const std::vector<BuildingBlueprint>& Levels() const { return _levels; }

  bool CanHaveSaved(int level, int income) const override {
    // An income below 1 fails before the list is read. Otherwise the level must be at least 1.
    return income >= 1 && income <= _levels.at(level - 1).MaxIncome;
  }

 private:
  std::vector<Picture> _sprites;
  std::vector<BuildingBlueprint> _levels;

  AUTHORED(MarketData, BuildingData, _sprites, _levels)
};

}  // namespace bk
