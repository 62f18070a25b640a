/*
 * Exercises the rules of the saved game state without playing a level: money, gear, upgrades,
 * chapter progress, the gold rush and analytics. A test sets the state through GameManager or its
 * data objects and asks for the derived values at once. Many inputs sit at the largest int, so
 * that sums and products have to stop at the limit instead of overflowing. Chapter and level
 * indexes count from zero, while names shown in analytics and the numbers in a gate count from
 * one.
 */
#include "core/levels/level_gate.h"
#include "core/services/analytics_manager.h"
#include "core/utilities/lists.h"
#include "meta/training/player_training_stat_data.h"
#include "support/game_fixture.h"

namespace bk {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr int kMost = std::numeric_limits<int>::max();

class GameStateTest : public GameFixture {
 protected:
  void SetUp() override { BootToEmptyScene(); }

  // Joins asset name and tier, so "sword1" is the sword at tier 1, and a list can be compared in
  // order at a glance.
  static std::vector<std::string> Names(const GearList& list) {
    std::vector<std::string> names;
    for (const auto& gear : list)
      names.push_back(gear->GetGearData().AssetName() + std::to_string(gear->CurrentTier()));
    return names;
  }
};

TEST_F(GameStateTest, AmountsShowTheirTrueDigitsRoundedDown) {
  // Digits are cut, not rounded: 999,999 is 999.9K and must not become 1000K. Thousands start at
  // 10,000 with one decimal, millions have two, and trailing zeros go. 1,130,000 is a trap for
  // floating point, where 1.13 * 100 comes out just below 113 and would be cut to 1.12M.
  const std::pair<int, const char*> cases[] = {
      {9'999, "9999"},      {10'099, "10K"},     {12'345, "12.3K"},    {999'999, "999.9K"},  {1'000'000, "1M"},
      {1'050'000, "1.05M"}, {2'100'000, "2.1M"}, {1'239'999, "1.23M"}, {1'130'000, "1.13M"}, {kMost, "2147.48M"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(GameManager::GetDisplayAmount(amount), text);
  EXPECT_THAT(Game().GetDisplayPrice(5, 20'000), testing::MatchesRegex("<color=#[0-9A-F]{6}>5</color>/20K"));
  // The first 15 characters are the whole colour tag, so this compares colours only: 20 of 20 must
  // look different from 19 of 20.
  EXPECT_NE(Game().GetDisplayPrice(20, 20).substr(0, 15), Game().GetDisplayPrice(19, 20).substr(0, 15));
}

TEST_F(GameStateTest, MoneyStopsAtZeroAndAtTheLimit) {
  CurrencyData& coins = Game().Coins();
  coins.SetAmount(kMost - 1);
  // The plain sum would pass the largest int and turn negative, so it has to be held at the limit.
  coins.Add(50);
  EXPECT_EQ(coins.Amount(), kMost);
  coins.SetAmount(-3);
  EXPECT_EQ(coins.Amount(), 0);
  EXPECT_EQ(CurrencyAmount(CurrencyType::Coin, kMost - 1).Times(2).Amount(), kMost);

  Game().SetChapterReachedIndex(2);
  // Coins grow with the chapter number, index + 1: 100 * 3 = 300 at index 2.
  EXPECT_EQ(Game().CalculateScaledCoins(100), 300);
  EXPECT_EQ(Game().CalculateAmberPrice(44), 2);
  // Here even index + 1 does not fit in an int. The coins must stop at the limit, and the amber
  // price falls to 0.
  Game().SetChapterReachedIndex(kMost);
  EXPECT_EQ(Game().CalculateScaledCoins(100), kMost);
  EXPECT_EQ(Game().CalculateAmberPrice(1000), 0);
}

TEST_F(GameStateTest, ANewPlayerWearsTheDefaultsAndOnlyReplacingOneSaves) {
  EXPECT_THAT(Names(Game().OwnedGear()),
              ElementsAre("sword1", "bow1", "pony1", "prince1", "hawk-ring1", "healing-chalice1"));
  // Handing out the defaults must not write a save. Equipping the ring further down does.
  EXPECT_FALSE(ReadSave());

  const float melee = Game().CalculateTotalMeleeDamage();
  const float ranged = Game().CalculateTotalRangedDamage();
  const auto old = Game().GetEquippedGear(GearType::Ring);
  const auto ring = Own("viper-ring", 99);
  GearList changed;
  Game().OnGearChanged.Subscribe(&Game(), [&](const auto& change) { changed = {change.oldGear, change.newGear}; });
  Game().EquipGear(ring);

  EXPECT_THAT(changed, ElementsAre(old, ring));
  // Tier 99 was asked for, but a tier cannot exceed the number of entries in the tier table.
  EXPECT_EQ(ring->CurrentTier(), CountOf(Game().TierDatas()));
  // Only the difference between the two rings may enter the melee total, and the ranged total must
  // not move.
  EXPECT_EQ(Game().CalculateTotalMeleeDamage(), melee - old->BaseStat() + ring->BaseStat());
  EXPECT_EQ(Game().CalculateTotalRangedDamage(), ranged);
  EXPECT_TRUE(ReadSave());
}

TEST_F(GameStateTest, GearSortsEquippedFirstThenByTierSlotAndKind) {
  Own("moose", 3);
  Own("ice-axe", 2);
  Own("flame-blade", 2);
  Own("ice-axe", 2);
  Own("frost-bow", 3);
  // The six worn pieces lead, ordered by slot. The rest go from high tier to low, then by slot, so
  // the frost-bow precedes the moose, and then by kind, which keeps the two ice-axes together.
  EXPECT_THAT(Names(Game().GetSortedGearData(Game().OwnedGear(), 0)),
              ElementsAre("sword1", "bow1", "hawk-ring1", "healing-chalice1", "pony1", "prince1", "frost-bow3",
                          "moose3", "flame-blade2", "ice-axe2", "ice-axe2"));
  // Filter 0 lets every slot through, while 2 leaves the bows, still with the worn one first
  // although its tier is lower.
  EXPECT_THAT(Names(Game().GetSortedGearData(Game().OwnedGear(), 2)), ElementsAre("bow1", "frost-bow3"));
}

TEST_F(GameStateTest, NothingUpgradesBeyondItsTableOrThePurse) {
  TownUpgradeData& walls = Game().WallUpgradeData();
  PlayerTrainingStatData& health = Game().PlayerTrainingHealth();
  const auto sword = Game().GetEquippedGear(GearType::MeleeWeapon);
  // Asks all three anew at each call, since the answers depend on the purse and the levels at that
  // moment.
  const auto can = [&] { return std::vector{walls.CanUpgrade(), health.CanUpgrade(), sword->CanAscend()}; };
  for (const auto& currency : Game().Currencies()) currency->SetAmount(0);
  EXPECT_THAT(can(), ElementsAre(false, false, false));
  for (const auto& currency : Game().Currencies()) currency->SetAmount(kMost);
  EXPECT_THAT(can(), ElementsAre(true, true, true));
  // The purse is still full, so the refusals that follow can only come from the end of each table.
  walls.SetCurrentLevel(walls.GetMaxLevel());
  health.SetLevel(kMost);
  sword->SetCurrentTier(kMost);
  EXPECT_THAT(can(), ElementsAre(false, false, false));

  EXPECT_EQ(walls.GetTotalPct(1), 0);
  // Level 1 is the start and adds nothing. Level 3 has the steps from 1 and from 2 behind it: with
  // 5 and 10 percent, the multiplier would be 1.15.
  EXPECT_FLOAT_EQ(walls.GetTotalPctToMultiplier(3), 1 + (walls.GetPctIncrease(1) + walls.GetPctIncrease(2)) / 100);
}

TEST_F(GameStateTest, LevelsAndGatesCompareChapterFirstThenLevel) {
  using enum ChapterLevelData::LevelProgession;
  const ChapterData& chapter = *Game().ReleasedChapters().front();
  const auto statuses = [&] {
    return std::pair(Game().GetLevelStatus(*chapter.Levels()[0]), Game().GetLevelStatus(*chapter.Levels()[1]));
  };
  EXPECT_EQ(statuses(), std::pair(Reached, Locked));
  // Reaching the next chapter completes every level of the one before, whatever the level index
  // says.
  Game().SetChapterReachedIndex(1);
  EXPECT_EQ(statuses(), std::pair(Completed, Completed));
  EXPECT_EQ(Game().GetTotalEnemyDifficultyIncreasePct(0, 0), 0);
  EXPECT_EQ(Game().GetTotalEnemyDifficultyIncreasePct(0, 1), chapter.EnemyDifficultyIncreasePct());

  // Level 3 of chapter 2 has index 2, so it is complete once index 3 is reached in chapter index
  // 1. Level 7 of an earlier chapter does not count, and any later chapter opens the gate.
  const LevelGate gate{.chapter = 2, .completeLevelToUnlock = 3};
  for (const auto& [chapterIndex, levelIndex, locked] :
       {std::tuple{0, 7, true}, {1, 2, true}, {1, 3, false}, {2, 0, false}}) {
    Game().SetChapterReachedIndex(chapterIndex);
    Game().SetLevelReachedIndex(levelIndex);
    EXPECT_EQ(gate.IsLocked(), locked) << chapterIndex << " " << levelIndex;
  }
}

TEST_F(GameStateTest, TheGoldRushOpensAgainExactlyAtTheEndOfItsWait) {
  GoldRushData& rush = Game().GetGoldRushData();
  const DateTime played = *ParseIsoDate("2026-03-10T14:00:00Z");
  const DateTime due = played + SpanOfSeconds(rush.PlayIntervalHours() * 3600);
  rush.Populate({.isPlayed = true, .lastPlayTime = played});
  // One second early the rush is still marked as played. The moment it is due already counts as
  // open.
  rush.UpdatePlayAvailability(due - 1s);
  EXPECT_TRUE(rush.IsPlayed());
  rush.UpdatePlayAvailability(due);
  EXPECT_FALSE(rush.IsPlayed());
}

TEST_F(GameStateTest, AnalyticsCountFromOneAndAttributeOnlyTheFirstSteps) {
  const AnalyticsManager& analytics = AnalyticsManager::Instance();
  // Earlier lines, such as those from the boot, are skipped by remembering how many there were.
  const auto before = std::ssize(log.Lines());
  analytics.LevelCompletedFirstTime(0, 2, 95);
  analytics.LevelLostBeforeFirstCompletion(1, 1, 4);
  analytics.GoldRushLevelCompleted(0, 60);
  analytics.GoldRushLevelCompleted(1, 70);
  analytics.LevelCompletedFirstTimeGearTypeEquippedTier(0, 1, GearType::MeleeWeapon, *Own("sword", 4));
  analytics.AmberConvertedToCoins(3);
  Game().SetChapterReachedIndex(50);
  analytics.UpgradeBoughtWithAmber(12);
  // The full list also proves what is absent: the win in chapter 1 and the first gold rush level
  // have an attribution line, the loss and the second gold rush level have none.
  EXPECT_THAT(
      std::vector(log.Lines().begin() + before, log.Lines().end()),
      ElementsAre(
          "[Analytics] progression complete Chapter_1:Level_3 = 95",
          "[Attribution] event chapter_1_level_won(Level, 3)", "[Analytics] progression fail Chapter_2:Level_2:Wave_5",
          "[Analytics] progression complete GoldRush:Level_1 = 60", "[Attribution] event first_gold_rush_complete()",
          "[Analytics] progression complete GoldRush:Level_2 = 70",
          "[Analytics] design LevelCompletedFirstTimeGearTypeEquippedTier:Chapter_1:Level_2:MeleeWeapon = 4",
          "[Analytics] design AmberConvertedToCoins:Chapter_1:Option_3",
          "[Analytics] design UpgradeBoughtWithAmber:Chapter_50 = 12"));
}

}  // namespace
}  // namespace bk
