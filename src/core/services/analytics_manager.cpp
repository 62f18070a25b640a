/*
 * Turns moments of play into events for the analytics and attribution services. Progress through
 * levels goes out as a status with a path of names and, where there is one, a score. Choices,
 * tiers and upgrade levels go out as design events, a path with an optional number. The three
 * senders at the top carry every report and look the platform up on each call. Nothing here
 * remembers what was sent, so the callers decide what counts as a first time.
 */
#include "core/services/analytics_manager.h"

#include "core/state/game_manager.h"
#include "engine/content/register.h"
#include "meta/shop/loot_box_data.h"
#include "meta/training/player_training_stat_data.h"
#include "platform/platform.h"

namespace bk {
namespace {

using enum platform::ProgressionStatus;

// Callers pass an index from 0, so "Level" with 0 gives "Level_1". The sum is made in 64 bits
// because adding 1 to the largest int would overflow.
std::string Numbered(std::string_view word, int index) { return fmt::format("{}_{}", word, std::int64_t{index} + 1); }
std::string ChapterName(int index) { return Numbered("Chapter", index); }
std::string LevelName(int index) { return Numbered("Level", index); }
std::string WaveName(int index) { return Numbered("Wave", index); }

// A missing score is passed on as missing, not as 0, which keeps a lost level apart from one
// completed in 0 seconds.
void SendProgression(platform::ProgressionStatus status, const std::vector<std::string>& names,
                     std::optional<int> score = std::nullopt) {
  platform::Platform::Current().GetAnalytics().SendProgression(status, names, score);
}

// Joins the parts with colons, so "PerkSelected", "Rare" and "Haste" become
// "PerkSelected:Rare:Haste". The parts may view temporary strings such as the result of LevelName,
// since those live until the calling statement ends.
void SendDesign(std::initializer_list<std::string_view> parts, std::optional<double> value = std::nullopt) {
  platform::Platform::Current().GetAnalytics().SendDesign(fmt::format("{}", fmt::join(parts, ":")), value);
}

void SendAttribution(std::string_view name, const std::vector<std::string>& arguments = {}) {
  platform::Platform::Current().GetAttribution().SendEvent(name, arguments);
}

}  // namespace

REGISTER_TYPE(AnalyticsManager)

void AnalyticsManager::Initialize() { platform::Platform::Current().GetAnalytics().Initialize(); }

// The time taken is the score. Whether the attribution service hears of it depends on the level's
// index alone.
void AnalyticsManager::GoldRushLevelCompleted(int levelIndex, int seconds) const {
  SendProgression(Complete, {"GoldRush", LevelName(levelIndex)}, seconds);
  if (levelIndex == 0) SendAttribution("first_gold_rush_complete");
}

// The wave makes a third name: indexes 1 and 4 give "GoldRush", "Level_2", "Wave_5".
void AnalyticsManager::GoldRushLevelLost(int levelIndex, int waveIndex) const {
  SendProgression(Fail, {"GoldRush", LevelName(levelIndex), WaveName(waveIndex)});
}

// One call covers one slot: the slot's name ends the path, and the tier of the gear in it is the
// value.
void AnalyticsManager::GoldRushLevelCompletedGearTypeEquippedTier(int levelIndex, GearType slot,
                                                                  const GearInstance& gear) const {
  SendDesign({"GoldRushLevelCompletedGearTypeEquippedTier", LevelName(levelIndex), EnumName(slot)}, gear.CurrentTier());
}

void AnalyticsManager::GoldRushLevelCompletedPlayerTrainingLevel(int levelIndex,
                                                                 const PlayerTrainingStatData& stat) const {
  SendDesign({"GoldRushLevelCompletedPlayerTrainingLevel", LevelName(levelIndex), stat.AnalyticsName()}, stat.Level());
}

void AnalyticsManager::GoldRushLevelCompletedTownUpgradeLevel(int levelIndex, const TownUpgradeData& upgrade) const {
  SendDesign({"GoldRushLevelCompletedTownUpgradeLevel", LevelName(levelIndex), upgrade.AnalyticsName()},
             upgrade.CurrentLevel());
}

// Only the chapter with index 0 is reported for attribution too, with the level's number as text:
// levelIndex 2 sends "Level" and "3".
void AnalyticsManager::LevelCompletedFirstTime(int chapterIndex, int levelIndex, int seconds) const {
  SendProgression(Complete, {ChapterName(chapterIndex), LevelName(levelIndex)}, seconds);
  if (chapterIndex == 0) SendAttribution("chapter_1_level_won", {"Level", std::to_string(levelIndex + 1)});
}

void AnalyticsManager::LevelLostBeforeFirstCompletion(int chapterIndex, int levelIndex, int waveIndex) const {
  SendProgression(Fail, {ChapterName(chapterIndex), LevelName(levelIndex), WaveName(waveIndex)});
  if (chapterIndex == 0) SendAttribution("chapter_1_level_lost", {"Level", std::to_string(levelIndex + 1)});
}

// The trial's name stands third, where a lost level has its wave.
void AnalyticsManager::BloodTrialCompletedFirstTime(int chapterIndex, int levelIndex,
                                                    std::string_view trialName) const {
  SendProgression(Complete, {ChapterName(chapterIndex), LevelName(levelIndex), std::string(trialName)});
}

void AnalyticsManager::PerkSelected(std::string_view rarityName, std::string_view perkName) const {
  SendDesign({"PerkSelected", rarityName, perkName});
}

// Says which gear was worn, by name and chapter; it has no level in its path and no value.
void AnalyticsManager::LevelCompletedFirstTimeGearEquipped(int chapterIndex, const GearInstance& gear) const {
  SendDesign({"LevelCompletedFirstTimeGearEquipped", ChapterName(chapterIndex), gear.GetGearData().AnalyticsName()});
}

void AnalyticsManager::LevelCompletedFirstTimeGearTypeEquippedTier(int chapterIndex, int levelIndex, GearType slot,
                                                                   const GearInstance& gear) const {
  SendDesign(
      {"LevelCompletedFirstTimeGearTypeEquippedTier", ChapterName(chapterIndex), LevelName(levelIndex), EnumName(slot)},
      gear.CurrentTier());
}

// The training level is the value and not a part of the path, so one stat keeps the same event
// name as it grows.
void AnalyticsManager::LevelCompletedFirstTimePlayerTrainingLevel(int chapterIndex, int levelIndex,
                                                                  const PlayerTrainingStatData& stat) const {
  SendDesign({"LevelCompletedFirstTimePlayerTrainingLevel", ChapterName(chapterIndex), LevelName(levelIndex),
              stat.AnalyticsName()},
             stat.Level());
}

void AnalyticsManager::LevelCompletedFirstTimeTownUpgradeLevel(int chapterIndex, int levelIndex,
                                                               const TownUpgradeData& upgrade) const {
  SendDesign({"LevelCompletedFirstTimeTownUpgradeLevel", ChapterName(chapterIndex), LevelName(levelIndex),
              upgrade.AnalyticsName()},
             upgrade.CurrentLevel());
}

// ChapterName takes an index and adds 1, so the current number is lowered first: 3 goes in as 2
// and comes out as "Chapter_3".
void AnalyticsManager::ChestBoughtWithAmber(const LootBoxData& chest) const {
  SendDesign({"ChestBoughtWithAmber", ChapterName(GetCurrentChapterNumber() - 1), chest.AnalyticsName()});
}

// The option isn't an index that gets 1 added: 2 gives "Option_2".
void AnalyticsManager::AmberConvertedToCoins(int option) const {
  SendDesign({"AmberConvertedToCoins", ChapterName(GetCurrentChapterNumber() - 1), fmt::format("Option_{}", option)});
}

void AnalyticsManager::UpgradeBoughtWithAmber(int amberSpent) const {
  SendDesign({"UpgradeBoughtWithAmber", ChapterName(GetCurrentChapterNumber() - 1)}, amberSpent);
}

// With five released chapters, a reached index of 2 gives 3. Once all are won the index is 5, past
// the last chapter, so nothing is added and the number stays 5.
int AnalyticsManager::GetCurrentChapterNumber() const {
  const GameManager& game = GameManager::Instance();
  return game.ChapterReachedIndex() + (game.IsChapterReachedReleased() ? 1 : 0);
}

}  // namespace bk
