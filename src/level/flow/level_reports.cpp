/*
 * Sends one event for the win itself and then further events for each piece of equipped gear, each
 * training stat and each town upgrade, so that the win can be set against the player's strength.
 * Both functions read the player's state as it is when they are called.
 */
#include "level/flow/level_reports.h"

#include "core/services/analytics_manager.h"
#include "core/state/game_manager.h"

namespace bk {

// The indices must be those of the level that was won, not of the progress reached, which has
// already moved on when `LevelResults` calls this.
void ReportFirstWin(int chapterIndex, int levelIndex, int seconds) {
  const GameManager& game = GameManager::Instance();
  const AnalyticsManager& analytics = AnalyticsManager::Instance();
  analytics.LevelCompletedFirstTime(chapterIndex, levelIndex, seconds);
  // Every equipped entry is dereferenced, so the map must hold no null gear.
  for (const auto& [slot, gear] : game.EquippedGear()) {
    analytics.LevelCompletedFirstTimeGearEquipped(chapterIndex, *gear);
    analytics.LevelCompletedFirstTimeGearTypeEquippedTier(chapterIndex, levelIndex, slot, *gear);
  }
  for (const PlayerTrainingStatData* stat : game.PlayerTrainingStats()) {
    analytics.LevelCompletedFirstTimePlayerTrainingLevel(chapterIndex, levelIndex, *stat);
  }
  for (const TownUpgradeData* upgrade : game.TownUpgradeDataDB()) {
    analytics.LevelCompletedFirstTimeTownUpgradeLevel(chapterIndex, levelIndex, *upgrade);
  }
}

// The level index has to be taken before the gold rush progress advances.
void ReportGoldRushWin(int levelIndex, int seconds) {
  const GameManager& game = GameManager::Instance();
  const AnalyticsManager& analytics = AnalyticsManager::Instance();
  analytics.GoldRushLevelCompleted(levelIndex, seconds);
  for (const auto& [slot, gear] : game.EquippedGear()) {
    analytics.GoldRushLevelCompletedGearTypeEquippedTier(levelIndex, slot, *gear);
  }
  for (const PlayerTrainingStatData* stat : game.PlayerTrainingStats()) {
    analytics.GoldRushLevelCompletedPlayerTrainingLevel(levelIndex, *stat);
  }
  for (const TownUpgradeData* upgrade : game.TownUpgradeDataDB()) {
    analytics.GoldRushLevelCompletedTownUpgradeLevel(levelIndex, *upgrade);
  }
}

}  // namespace bk
