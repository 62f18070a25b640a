/*
 * Carries lasting progress between the game state and `SaveData`. On loading, a record goes
 * through `FitToContent` and then `ApplyProgress`, which expects values in range and tests little
 * itself. The list of gear it returns is to be kept: on the next save, `GearLineage` uses it to
 * tell which old record each newly captured one continues. Assets and records are paired by
 * position; names are written along but not looked up.
 */
#include "core/save/progress.h"

#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "meta/shop/loot_box_data.h"
#include "meta/shop/timed_free_currency_data.h"
#include "meta/town/town_unlock_data.h"
#include "meta/training/player_training_stat_data.h"
#include "platform/log.h"

namespace bk {
namespace {

// Stops at the shorter list: with 5 assets and 3 records it visits the first 3 pairs, and the
// other 2 assets keep the state they had. Assets are held by pointer and records by value, hence
// the single dereference. `Records` may be const, so both fitting and applying can use this.
template <class Assets, class Records, class Visit>
void ForEachPair(const Assets& assets, Records& records, Visit visit) {
  for (std::size_t i = 0; i < std::min(assets.size(), records.size()); ++i) visit(*assets[i], records[i]);
}

// Goes by the index alone; the saved name isn't compared.
bool IsKnown(const GameManager& game, const GearSaveData& gear) {
  return HasIndex(game.GearDataDB(), gear.gearDataIndex);
}

/// An item whose kind the gear database lacks can't be named in a save.
bool CanBeSaved(const GearInstance& gear) { return gear.GetGearData().GetGearDataIndex() >= 0; }

// Records follow the order of `OwnedGear`, less the items that `CanBeSaved` refuses. `GearLineage`
// walks the same list with the same test, and the two must stay in step.
std::vector<GearSaveData> CaptureGear(const GameManager& game) {
  std::vector<GearSaveData> records;
  for (const auto& gear : game.OwnedGear()) {
    const GearData& kind = gear->GetGearData();
    if (CanBeSaved(*gear)) {
      records.push_back({kind.AssetName(), kind.GetGearDataIndex(), game.IsGearEquipped(*gear), gear->CurrentTier()});
    } else {
      Log::Error("Gear data {} does not exist in GameManager", kind.AssetName());
    }
  }
  return records;
}

// Returns one entry for each record, with an empty pointer for an unknown kind, so that a position
// in the result is also the record's position in the save. Two known records around an unknown one
// give item, empty, item.
AppliedGear ApplyGear(GameManager& game, const std::vector<GearSaveData>& records) {
  game.ClearGear();
  AppliedGear applied;
  for (const GearSaveData& saved : records) {
    if (!IsKnown(game, saved)) {
      applied.emplace_back();
      continue;
    }
    const auto gear = std::make_shared<GearInstance>(*game.GearDataDB()[saved.gearDataIndex], saved.currentTier);
    game.OwnedGear().push_back(gear);
    applied.push_back(gear);
    if (saved.isEquipped) game.EquipGear(gear);
  }
  // Comes after the loop, so that gear saved as equipped has had its turn first.
  game.TryEquipDefaultGear();
  return applied;
}

}  // namespace

SaveData CaptureProgress(TimeSpan totalPlaytime) {
  const GameManager& game = GameManager::Instance();
  SaveData data;
  data.totalPlaytime = totalPlaytime;
  data.chapterReachedIndex = game.ChapterReachedIndex();
  data.levelReachedIndex = game.LevelReachedIndex();
  data.levelReachedHighestWaveCompleted = game.LevelReachedHighestWaveCompleted();
  for (const auto& chapter : game.ReleasedChapters()) {
    auto& levels = data.chapters.emplace_back().levels;
    for (const auto& level : chapter->Levels()) levels.push_back({level->CompletedBloodTrials()});
  }
  data.ownedGear = CaptureGear(game);
  for (const auto& currency : game.Currencies()) data.currencies.push_back({currency->AssetName(), currency->Amount()});
  for (const auto& upgrade : game.TownUpgradeDataDB()) {
    data.townUpgrades.push_back({upgrade->AssetName(), upgrade->CurrentLevel()});
  }
  // The first initialiser fills the `ClaimSaveData` base, the second the field that
  // `LootBoxSaveData` adds.
  for (const auto& chest : game.LootBoxDB())
    data.lootBoxes.push_back({chest->Claims(), chest->OpensLeftUntilPityDrop()});
  for (const auto& gift : game.TimedFreeCurrencyDataDB()) data.timedFreeCurrencies.push_back(gift->Claims());
  data.playerTrainingHealth.level = game.PlayerTrainingHealth().Level();
  data.playerTrainingMeleeDamage.level = game.PlayerTrainingMeleeDamage().Level();
  data.playerTrainingRangedDamage.level = game.PlayerTrainingRangedDamage().Level();
  const GoldRushData& goldRush = game.GetGoldRushData();
  // Filled by position, so this has to follow the order of the fields in `GoldRushSaveData`.
  data.goldRush = {goldRush.LevelReachedIndex(), goldRush.IsPlayed(), goldRush.LastPlayTime()};
  return data;
}

// Changes the record in place and carries on after a correction, so one bad value doesn't keep the
// others from being fitted.
bool FitToContent(SaveData& data) {
  const GameManager& game = GameManager::Instance();
  bool intact = true;
  // For a range of 1 to 5, 7 becomes 5 and -3 becomes 1, and both clear `intact`; 0 becomes 1
  // without doing so. The lower bound is applied last and wins if the range is empty, as for a
  // chapter without levels, where the highest index would be -1 and the result is 0.
  const auto fit = [&intact](int& value, int lowest, int highest = std::numeric_limits<int>::max()) {
    const int fitted = std::max(lowest, std::min(value, highest));
    // An absent key reads as 0, so nothing is lost by raising that.
    if (fitted != value && value != 0) intact = false;
    value = fitted;
  };

  // A chapter beyond the released ones is a player who is waiting for it, or who has it on another device.
  fit(data.chapterReachedIndex, 0);
  fit(data.levelReachedIndex, 0);
  // The level has an upper bound only if its chapter is known here. For a chapter still to come,
  // the saved level stays as it is, unless it was negative.
  if (HasIndex(game.ReleasedChapters(), data.chapterReachedIndex)) {
    fit(data.levelReachedIndex, 0, CountOf(game.ReleasedChapters()[data.chapterReachedIndex]->Levels()) - 1);
  }
  fit(data.levelReachedHighestWaveCompleted, 0);
  // The count itself is allowed here, unlike for the chapter levels above: with 10 levels, 10 is
  // kept.
  fit(data.goldRush.levelReachedIndex, 0, CountOf(game.GetGoldRushData().GoldRushLevels()));

  for (GearSaveData& gear : data.ownedGear) {
    // The tier of unknown gear is left alone, as that record isn't applied but may be written
    // back.
    if (IsKnown(game, gear)) fit(gear.currentTier, 1, CountOf(game.TierDatas()));
  }
  ForEachPair(game.Currencies(), data.currencies, [&fit](auto& /*currency*/, auto& saved) { fit(saved.amount, 0); });
  // The record's default is 0 but the lowest level is 1, so an upgrade without a saved level
  // starts at 1 and the save still counts as intact.
  ForEachPair(game.TownUpgradeDataDB(), data.townUpgrades,
              [&fit](auto& upgrade, auto& saved) { fit(saved.currentLevel, 1, upgrade.GetMaxLevel()); });
  fit(data.playerTrainingHealth.level, 1, game.PlayerTrainingHealth().GetMaxLevel());
  fit(data.playerTrainingMeleeDamage.level, 1, game.PlayerTrainingMeleeDamage().GetMaxLevel());
  fit(data.playerTrainingRangedDamage.level, 1, game.PlayerTrainingRangedDamage().GetMaxLevel());
  return intact;
}

AppliedGear ApplyProgress(const SaveData& data) {
  GameManager& game = GameManager::Instance();
  game.LoadedTotalPlayTime = data.totalPlaytime;
  game.SetChapterReachedIndex(data.chapterReachedIndex);
  // The save holds no selection, so one made before loading isn't carried over.
  game.SelectedChapterIndex = -1;
  game.SetLevelReachedIndex(data.levelReachedIndex);
  game.SetLevelReachedHighestWaveCompleted(data.levelReachedHighestWaveCompleted);
  ForEachPair(game.ReleasedChapters(), data.chapters, [](auto& chapter, auto& savedChapter) {
    ForEachPair(chapter.Levels(), savedChapter.levels,
                [](auto& level, auto& saved) { level.CompletedBloodTrials() = saved.completedBloodTrials; });
  });
  AppliedGear applied = ApplyGear(game, data.ownedGear);
  ForEachPair(game.Currencies(), data.currencies,
              [](auto& currency, auto& saved) { currency.SetAmount(saved.amount); });
  ForEachPair(game.TownUpgradeDataDB(), data.townUpgrades,
              [](auto& upgrade, auto& saved) { upgrade.SetCurrentLevel(saved.currentLevel); });
  // Unlocks aren't in the save but follow from the upgrades made, which is why this comes after
  // the upgrade levels are set. An unlock that requires 5 opens at a total of 5, not at 4.
  for (const auto& unlock : game.TownUnlockDataDB()) {
    unlock->SetIsUnlocked(game.TotalTownUpgradesMade() >= unlock->UpgradesRequired());
  }
  const auto populate = [](auto& asset, auto& saved) { asset.Populate(saved); };
  ForEachPair(game.LootBoxDB(), data.lootBoxes, populate);
  ForEachPair(game.TimedFreeCurrencyDataDB(), data.timedFreeCurrencies, populate);
  game.PlayerTrainingHealth().SetLevel(data.playerTrainingHealth.level);
  game.PlayerTrainingMeleeDamage().SetLevel(data.playerTrainingMeleeDamage.level);
  game.PlayerTrainingRangedDamage().SetLevel(data.playerTrainingRangedDamage.level);
  game.GetGoldRushData().Populate(data.goldRush);
  return applied;
}

// Suppose the applied records became A, nothing and B, and the player now owns B, a new C and A.
// The result is 2, -1, 0 for these and then 1 for the record that became nothing. Items are
// matched by pointer, so one counts as continued only while it is the same object.
std::vector<int> GearLineage(const AppliedGear& applied) {
  std::vector<int> lineage;
  for (const auto& gear : GameManager::Instance().OwnedGear()) {
    if (CanBeSaved(*gear)) lineage.push_back(IndexOf(applied, gear));
  }
  for (int i = 0; i < CountOf(applied); ++i) {
    if (!applied[i]) lineage.push_back(i);
  }
  return lineage;
}

}  // namespace bk
