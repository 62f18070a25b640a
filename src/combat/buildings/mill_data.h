#pragma once

#include "combat/buildings/building_data.h"
#include "combat/buildings/building_option.h"

namespace bk {

class MillData final : public BuildingData {
 public:
  struct BuildingBlueprint {
    Picture Sprite;
    Template<> DestroyedBuildingPrefab;
    float BaseHealth = 0;
    /// `ResetValues` leaves it alone: whoever raises it takes the raise back.
    int BaseIncome = 0;
    int BaseNightsToSurviveUntilIncome = 1;

    AUTHORED_RECORD(BuildingBlueprint, Sprite, DestroyedBuildingPrefab, BaseHealth, BaseIncome,
                    BaseNightsToSurviveUntilIncome)
  };

  std::vector<BuildingBlueprint>& Levels() { return _levels; }
  BuildingOption MakeOption(int income, int nightsToSurviveUntilIncome) const;

  /// An upgrade may shorten the wait to less than the count, so the first level's is the limit.
  bool CanHaveSaved(int /*level*/, int nights) const override {
    return nights >= 0 && nights < _levels.front().BaseNightsToSurviveUntilIncome;
  }

 private:
  std::vector<BuildingBlueprint> _levels;
  Picture _buildingOptionIcon;
  LocalizedString _description;

  AUTHORED(MillData, BuildingData, _levels, _buildingOptionIcon, _description)
};

}  // namespace bk
