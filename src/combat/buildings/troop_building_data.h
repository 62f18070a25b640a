/*
 * Describes buildings whose first build chooses a troop kind and whose later builds enlarge the
 * group. Beside the authored kinds, levels and texts it holds two modifiers that can change while
 * the game runs. TroopBuilding reads both parts when it applies a level.
 */
#pragma once

#include "combat/buildings/building_data.h"
#include "core/utilities/lists.h"

namespace bk {

class PlayerUnitData;

class TroopBuildingData : public BuildingData {
 public:
  struct BuildingBlueprint {
    Picture Sprite;
    Template<> DestroyedBuildingPrefab;
    float BaseHealth = 0;
    // The group size before ExtraSpawnAmount is added.
    int BaseSpawnAmount = 0;
    float BaseSpawnInterval = 1;

    AUTHORED_RECORD(BuildingBlueprint, Sprite, DestroyedBuildingPrefab, BaseHealth, BaseSpawnAmount, BaseSpawnInterval)
  };

  /// The troop kinds offered at the first build.
  const std::vector<Ref<PlayerUnitData>>& PlayerUnits() const { return _playerUnits; }
  // Entry 0 is level 1, so a building at level 1 finds its next upgrade in entry 1.
  const std::vector<BuildingBlueprint>& Levels() const { return _levels; }
  const LocalizedString& Description() const { return _description; }
  const LocalizedString& UpgradeDescription() const { return _upgradeDescription; }

  int ExtraSpawnAmount() const { return _extraSpawnAmount; }
  void SetExtraSpawnAmount(int amount) { _extraSpawnAmount = amount; }
  float SpawnSpeedMultiplier() const { return _spawnSpeedMultiplier; }
  void SetSpawnSpeedMultiplier(float value) { SetMultiplier(_spawnSpeedMultiplier, value); }

  void ResetValues() override;

  // With three kinds, index 0 gives 3 options, and each later index gives the single upgrade.
  int OptionCount(int index) const override { return index == 0 ? CountOf(_playerUnits) : 1; }

 private:
  // A building remembers its kind as a position in this list, so reordering it changes what a
  // recorded choice means.
  std::vector<Ref<PlayerUnitData>> _playerUnits;
  std::vector<BuildingBlueprint> _levels;
  LocalizedString _description;
  LocalizedString _upgradeDescription;

  // Neither this nor the multiplier is in the AUTHORED list. Setters change them, and ResetValues
  // puts back these same starting values.
  int _extraSpawnAmount = 0;
  float _spawnSpeedMultiplier = 1;

  AUTHORED(TroopBuildingData, BuildingData, _playerUnits, _levels, _description, _upgradeDescription)
};

class BarrackData final : public TroopBuildingData {
  AUTHORED(BarrackData, TroopBuildingData)
};

class ArcheryRangeData final : public TroopBuildingData {
  AUTHORED(ArcheryRangeData, TroopBuildingData)
};

}  // namespace bk
