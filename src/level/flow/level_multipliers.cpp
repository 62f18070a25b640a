/*
 * Prepares the strength of buildings and units before a level is played. Building data is reset
 * and scaled in place, while the factors for enemies and troops are handed back for the caller to
 * apply. In test mode the upgrade levels and the difficulty come from the test data instead of the
 * player's progress, and town unlocks are opened to match.
 */
#include "level/flow/level_multipliers.h"

#include "combat/buildings/tower_data.h"
#include "combat/buildings/town_hall_data.h"
#include "combat/buildings/troop_building_data.h"
#include "combat/buildings/wall_data.h"
#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "core/utilities/my_utilities.h"
#include "core/utilities/scaling.h"
#include "level/level_manager.h"
#include "meta/town/town_unlock_data.h"
#include "online/online_manager.h"

namespace bk {
namespace {

// Each kind of level has its own source of difficulty, and a level of none of these kinds adds 0
// percent. The online manager is touched only for an online level.
float EnemyDifficultyIncreasePct(const GameManager& game) {
  if (const auto* level = As<ChapterLevelData>(game.SelectedLevel)) {
    return game.GetTotalEnemyDifficultyIncreasePct(game.GetChapterIndex(*level), game.GetLevelIndex(*level));
  }
  if (const auto* level = As<GoldRushLevelData>(game.SelectedLevel)) {
    return game.GetGoldRushData().GetTotalEnemyDifficultyIncreasePct(*level);
  }
  return As<OnlineLevelData>(game.SelectedLevel) ? OnlineManager::Instance().CurrentRank().BaseDifficulty() : 0;
}

// The first match wins, so a building that counts as economy takes that upgrade whatever its type.
// Null means that no town upgrade applies.
const TownUpgradeData* UpgradeFor(const BuildingData* data, const GameManager& game) {
  if (LevelManager::IsBuildingDataEconomyBuilding(data)) return &game.EconomyUpgradeData();
  if (As<TowerData>(data)) return &game.TowerUpgradeData();
  if (As<TownHallData>(data)) return &game.TownHallUpgradeData();
  if (As<WallData>(data)) return &game.WallUpgradeData();
  if (As<ArcheryRangeData>(data)) return &game.RangedTroopsUpgradeData();
  if (As<BarrackData>(data)) return &game.MeleeTroopsUpgradeData();
  return nullptr;
}

/// Opens what a player with every town upgrade at this level would have.
void UnlockTownAt(int upgradeLevel, const GameManager& game) {
  // Level 1 is the starting point and counts as no upgrades. With 5 town upgrades, level 3 means
  // (3 - 1) * 5 = 10 made, so everything that requires 10 or fewer opens. Nothing is locked again.
  const int upgradesMade = (upgradeLevel - 1) * CountOf(game.TownUpgradeDataDB());
  for (TownUnlockData* unlock : game.TownUnlockDataDB()) {
    if (unlock->UpgradesRequired() <= upgradesMade) unlock->SetIsUnlocked(true);
  }
}

}  // namespace

LevelMultipliers SetUpLevelMultipliers(const LevelTestData& testData) {
  const GameManager& game = GameManager::Instance();
  const auto multiplierOf = [&](const TownUpgradeData& upgrade) {
    return upgrade.GetTotalPctToMultiplier(game.IsTesting() ? testData.TownUpgradeLevel() : upgrade.CurrentLevel());
  };
  if (game.IsTesting()) UnlockTownAt(testData.TownUpgradeLevel(), game);

  for (BuildingData* data : game.BuildingDataDB()) {
    // The reset must come before the scaling, and also for data without an upgrade. Otherwise
    // factors would pile up: 1.2 applied in two levels running would give 1.44.
    data->ResetValues();
    const TownUpgradeData* upgrade = UpgradeFor(data, game);
    if (!upgrade) continue;
    ScaleHealth(*data, multiplierOf(*upgrade));
    if (auto* shooting = As<ShootingBuildingData>(data)) ScaleDamage(*shooting, multiplierOf(*upgrade));
  }

  const float difficulty = game.IsTesting() ? testData.EnemyDifficultyIncreasePct() : EnemyDifficultyIncreasePct(game);
  // The troop upgrades have already scaled the health of their buildings above; here the same
  // factors are passed on for the troops themselves.
  return {.enemyDifficulty = MyUtilities::ConvertPctToMultiplier(difficulty),
          .meleeTroops = multiplierOf(game.MeleeTroopsUpgradeData()),
          .rangedTroops = multiplierOf(game.RangedTroopsUpgradeData())};
}

}  // namespace bk
