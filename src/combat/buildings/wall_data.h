/*
 * Lists the levels of a wall. Both orientations share a level's option and health, while the
 * sprite and the rubble are kept for each angle.
 */
#pragma once

#include <array>

#include "combat/buildings/building_data.h"
#include "combat/buildings/building_option.h"

namespace bk {

class WallData final : public BuildingData {
 public:
  struct BuildingBlueprint {
    struct Angle {
      Picture Sprite;
      Template<> DestroyedBuildingPrefab;

      AUTHORED_RECORD(Angle, Sprite, DestroyedBuildingPrefab)
    };

    BuildingOption Option;
    float BaseHealth = 0;
    /// East-west, then north-south.
    std::array<Angle, 2> WallAngle;

    AUTHORED_RECORD(BuildingBlueprint, Option, BaseHealth, WallAngle)
  };

  // Entry 0 is level 1. Wall reads the entry at LevelIndex() for its present state and the one at
  // Level() for the next upgrade.
  const std::vector<BuildingBlueprint>& Levels() const { return _levels; }

 private:
  std::vector<BuildingBlueprint> _levels;

  AUTHORED(WallData, BuildingData, _levels)
};

}  // namespace bk
