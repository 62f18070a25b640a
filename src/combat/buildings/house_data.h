/*
 * Lists what a house is at each level, for House to copy when it is built.
 */
#pragma once

#include "combat/buildings/building_data.h"
#include "combat/buildings/building_option.h"

namespace bk {

class HouseData final : public BuildingData {
 public:
  struct BuildingBlueprint {
    BuildingOption Option;
    Picture Sprite;
    Template<> DestroyedBuildingPrefab;
    float BaseHealth = 0;
    int BaseIncome = 0;

    AUTHORED_RECORD(BuildingBlueprint, Option, Sprite, DestroyedBuildingPrefab, BaseHealth, BaseIncome)
  };

  const std::vector<BuildingBlueprint>& Levels() const { return _levels; }

 private:
  // The first entry is level 1. The top level follows from the number of base costs, so this list
  // needs as many entries.
  std::vector<BuildingBlueprint> _levels;

  AUTHORED(HouseData, BuildingData, _levels)
};

}  // namespace bk
