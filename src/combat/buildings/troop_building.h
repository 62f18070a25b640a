#pragma once

#include "combat/buildings/building.h"
#include "combat/buildings/troop_building_data.h"

namespace bk {

class PlayerUnitSpawner;

/// Keeps a group of the troop kind chosen at its first build. Each level makes the group larger.
class TroopBuilding : public Building {
 public:
  PlayerUnitSpawner& SoldierSpawner() const;

  TroopBuildingData& GetBuildingData() const final { return *_data; }
  std::vector<BuildingOption> GetBuildingOptions() const final;

 private:
  void ApplyLevel(int selectedBuildingOptionIndex) final;
  BuildingOption CurrentOption() const final;
  PlayerUnitData& ChosenKind() const;
  BuildingOption MakeOption(const PlayerUnitData& kind, const LocalizedString& text, int levelIndex) const;

  Ref<TroopBuildingData> _data;

  AUTHORED(TroopBuilding, Building, _data)
};

/// The home of melee troops.
class Barrack final : public TroopBuilding {
  AUTHORED(Barrack, TroopBuilding)
};

/// The home of ranged troops.
class ArcheryRange final : public TroopBuilding {
  AUTHORED(ArcheryRange, TroopBuilding)
};

}  // namespace bk
