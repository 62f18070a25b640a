/*
 * Rebuilds a saved town by swapping the scene's build spots for saved ones and then repeating the
 * purchases. The constructor spawns the spots and restores the blood trials; `RebuildBuildings` is
 * to be called later, once the spots have started.
 */
#include "level/flow/level_restore.h"

#include "combat/buildings/building.h"
#include "combat/buildings/building_data.h"
#include "core/state/game_manager.h"
#include "engine/scene/world.h"
#include "level/building/build_spot.h"

namespace bk {

LevelRestore::LevelRestore(const LevelSessionSaveData& session) {
  const GameManager& game = GameManager::Instance();
  // Hidden spots are included, or those not yet opened would remain beside their restored copies.
  for (BuildSpot* spot : World::FindAll<BuildSpot>(Hidden::Include)) spot->GetEntity().Destroy();
  for (const BuildSpotSaveData& record : session.buildSpots) {
    const BuildingData& kind = *game.BuildingDataDB().at(record.buildingDataIndex);
    BuildSpot& spot = kind.BuildSpots().at(record.index).SpawnAt(record.GetPosition());
    spot.SetTownHallLevelToBuild(record.townHallLevelToBuild);
    spot.SetIsFree(record.isFree);
    _buildSpotsToRestore.push_back({spot, record});
  }
  // The partition is stable, so the other spots keep their saved order: wall, hall, tower becomes
  // hall, wall, tower.
  std::stable_partition(_buildSpotsToRestore.begin(), _buildSpotsToRestore.end(),
                        [](const SavedSpot& saved) { return saved.spot->IsBuildingTownHall(); });

  if (auto* level = As<ChapterLevelData>(game.SelectedLevel)) {
    level->SelectedBloodTrials().clear();
    for (const SelectedBloodTrialSaveData& trial : session.selectedBloodTrials) {
      level->SelectedBloodTrials().push_back(level->BloodTrials().at(trial.index));
    }
  }
}

void LevelRestore::RebuildBuildings() const {
  for (const auto& [spot, record] : _buildSpotsToRestore) {
    // Level 3 repeats the choices at 0, 1 and 2, so the record needs at least as many choices as
    // levels. Level 0 buys nothing.
    for (int i = 0; i < record.level; ++i) spot->Buy(record.selectedBuildOptionIndexes.at(i));
    if (Building* building = spot->SpawnedBuilding()) building->LoadFromLevelSession(record.nightsSurvived);
  }
}

}  // namespace bk
