/*
 * Declares the main save as plain records without logic of their own. `progress.cpp` fills and
 * applies them, and `save_json.cpp` reads and writes them through its key tables, so a new field
 * reaches the file only once it is listed there.
 */
#pragma once

#include <string>
#include <vector>

#include "core/levels/blood_trial_flags.h"
#include "core/utilities/date_time.h"

// The main save. A default here is what an absent key reads as. docs/saves.md describes the file.

namespace bk {

struct LevelSaveData {
  BloodTrialFlags completedBloodTrials{};
};

struct ChapterSaveData {
  std::vector<LevelSaveData> levels;
};

// On loading, the index picks the kind; the name is just written along.
struct GearSaveData {
  std::string gearDataName;
  int gearDataIndex = 0;
  bool isEquipped = false;
  int currentTier = 1;
};

// Matched to the game's currencies by position in the list, not by name.
struct CurrencySaveData {
  std::string name;
  int amount = 0;
};

struct TownUpgradeSaveData {
  std::string name;
  // `FitToContent` raises this to at least 1.
  int currentLevel = 0;
};

/// What chests and timed free currency have in common.
struct ClaimSaveData {
  bool isClaimed = false;
  bool adWatched = false;
  DateTime lastClaimTime = kNeverSet;
};

using TimedFreeCurrencySaveData = ClaimSaveData;

// Its key table lists the inherited fields before its own.
struct LootBoxSaveData : ClaimSaveData {
  int opensLeftUntilPityDrop = 0;
};

struct PlayerTrainingStatSaveData {
  int level = 0;
};

struct GoldRushSaveData {
  int levelReachedIndex = 0;
  bool isPlayed = false;
  DateTime lastPlayTime = kNeverSet;
};

struct SaveData {
  TimeSpan totalPlaytime{};
  int chapterReachedIndex = 0;
  int levelReachedIndex = 0;
  int levelReachedHighestWaveCompleted = 0;
  std::vector<ChapterSaveData> chapters;
  std::vector<GearSaveData> ownedGear;
  std::vector<CurrencySaveData> currencies;
  std::vector<TownUpgradeSaveData> townUpgrades;
  std::vector<LootBoxSaveData> lootBoxes;
  std::vector<TimedFreeCurrencySaveData> timedFreeCurrencies;
  PlayerTrainingStatSaveData playerTrainingHealth;
  PlayerTrainingStatSaveData playerTrainingMeleeDamage;
  PlayerTrainingStatSaveData playerTrainingRangedDamage;
  GoldRushSaveData goldRush;
};

}  // namespace bk
