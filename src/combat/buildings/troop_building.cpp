/*
 * Runs buildings that keep a group of troops. The first build chooses the troop kind, and later
 * option texts and levels look that choice up again. ApplyLevel passes the level's numbers,
 * together with the data's extra amount and speed multiplier, to the PlayerUnitSpawner.
 */
#include "combat/buildings/troop_building.h"

#include "combat/health/health_system.h"
#include "combat/troops/player_unit_data.h"
#include "combat/troops/player_unit_spawner.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "meta/town/town_unlock_data.h"

namespace bk {

REGISTER_TYPE(TroopBuilding)
REGISTER_TYPE(Barrack)
REGISTER_TYPE(ArcheryRange)

PlayerUnitSpawner& TroopBuilding::SoldierSpawner() const { return Get<PlayerUnitSpawner>(); }

// Reads the first choice, not the latest, because only the first build picks a kind. With choices
// 1, 0, 0 the kind is still number 1. Before the first build there is no choice to read.
PlayerUnitData& TroopBuilding::ChosenKind() const {
  return *_data->PlayerUnits().at(SelectedBuildOptionIndexes().front());
}

BuildingOption TroopBuilding::MakeOption(const PlayerUnitData& kind, const LocalizedString& text,
                                         int levelIndex) const {
  // The text shows the whole group: a base amount of 3 and an extra amount of 1 give 4.
  const int spawnAmount = _data->Levels().at(levelIndex).BaseSpawnAmount + _data->ExtraSpawnAmount();
  const std::string description =
      MyUtilities::GetLocalizedStringSafe(text, {{"spawnAmount", spawnAmount},
                                                 {"playerUnitName", kind.DisplayName()},
                                                 {"playerUnitDescription", kind.DisplayDescription()}});
  // The unlock gates the choice of a kind, not its upgrades.
  return {kind.DisplayName(), description, kind.BuildingOptionIcon(),
          Level() == 0 ? kind.GetTownUnlockData().Get() : nullptr};
}

std::vector<BuildingOption> TroopBuilding::GetBuildingOptions() const {
  // Level() is also the index of the next level's entry, so the upgrade text shows the group size
  // after the upgrade.
  if (Level() > 0) return {MakeOption(ChosenKind(), _data->UpgradeDescription(), Level())};
  std::vector<BuildingOption> options;
  // The options follow the order of PlayerUnits, so the selected index can later serve as the
  // index of the kind. Entry 0 gives the numbers of the first level.
  for (const auto& kind : _data->PlayerUnits()) options.push_back(MakeOption(*kind, _data->Description(), 0));
  return options;
}

BuildingOption TroopBuilding::CurrentOption() const {
  // Describes what stands now, so it takes the current level's entry and the plain description
  // instead of the upgrade text.
  return MakeOption(ChosenKind(), _data->Description(), LevelIndex());
}

void TroopBuilding::ApplyLevel(int /*selectedBuildingOptionIndex*/) {
  const auto& blueprint = _data->Levels().at(LevelIndex());
  SetSprite(blueprint.Sprite);
  SetRubble(blueprint.DestroyedBuildingPrefab);
  GetHealthSystem().SetBaseHealth(blueprint.BaseHealth);

  PlayerUnitSpawner& spawner = SoldierSpawner();
  // The level has already been raised here, so 1 means the first build. Only then is the kind
  // handed over; later levels just tell the spawner that the building has grown.
  if (Level() == 1) {
    spawner.SetPlayerUnitData(ChosenKind());
  } else {
    spawner.BuildingUpgraded();
  }
  // Set at each level, so changes made to the data since the last build arrive now.
  spawner.SetSpawnSpeedMultiplier(_data->SpawnSpeedMultiplier());
  spawner.SetExtraSpawnAmount(_data->ExtraSpawnAmount());
  spawner.SetBaseSpawnAmount(blueprint.BaseSpawnAmount);
  spawner.SetBaseSpawnInterval(blueprint.BaseSpawnInterval);
}

}  // namespace bk
