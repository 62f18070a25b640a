/*
 * Checks tier odds, the pity draw and the claim timer on small chests written as YAML, and then
 * how free currency grows. A chest remembers its draws and claims, so the order of calls within a
 * test matters.
 */
#include "meta/shop/loot_box_data.h"

#include "meta/shop/timed_free_currency_data.h"
#include "support/game_fixture.h"

namespace bk {
namespace {

using namespace std::chrono_literals;

class LootBoxDataTest : public GameFixture {
 protected:
  void SetUp() override { BootToEmptyScene(); }

  // The fields follow the type line as top-level YAML. The asset name is fixed, so each test makes
  // one chest and keeps it.
  static LootBoxData& Chest(const std::string& fields) {
    Content::Instance().Provide("data/test-chest.yaml", "type: LootBoxData\n" + fields);
    return Content::LoadAsset<LootBoxData>("test-chest");
  }
};

TEST_F(LootBoxDataTest, TiersComeByTheirWeights) {
  LootBoxData& chest =
      Chest("lootTiers: [{tier: 1, drawWeight: 6}, {tier: 2, drawWeight: 3}, {tier: 4, drawWeight: 1}]");
  std::map<int, int> drawn;
  for (int i = 0; i < 10'000; ++i) ++drawn[chest.DrawGear()->CurrentTier()];
  for (const auto& [tier, weight] : chest.LootTiers()) {
    // Out of 10,000 draws, a hundredth of the count is the percentage. Weights 6, 3 and 1 mean 60,
    // 30 and 10, give or take 2.
    EXPECT_NEAR(drawn[tier] / 100.0, chest.GetDrawChancePct(weight), 2) << tier;
  }
}

TEST_F(LootBoxDataTest, ThePityTierEndsEveryRunFromTheFirstOnAndLuckRestartsIt) {
  LootBoxData& chest = Chest(
      "lootTiers: [{tier: 1, drawWeight: 4}, {tier: 5, drawWeight: 1}]\n"
      "hasPityDrop: true\npityDropTier: 5\nopensRequiredForPityDrop: 4");
  int sincePityTier = 0;
  int longestRun = 0;
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(chest.OpensLeftUntilPityDrop(), 4 - sincePityTier);
    // A tier 5 restarts the count whether it came by luck or by pity. After three lower draws one
    // open is left, and that one must give tier 5.
    sincePityTier = chest.DrawGear()->CurrentTier() == 5 ? 0 : sincePityTier + 1;
    longestRun = std::max(longestRun, sincePityTier);
  }
  EXPECT_EQ(longestRun, 3);
  chest.Populate({});
  EXPECT_EQ(chest.OpensLeftUntilPityDrop(), 4);
}

TEST_F(LootBoxDataTest, BothClaimsReturnAnIntervalAfterTheFreeOne) {
  LootBoxData& chest = Chest("claimIntervalHours: 1.5");
  const DateTime claimed = *ParseIsoDate("2026-03-10T14:00:00Z");
  EXPECT_LT(chest.GetTimeLeftUntilCanClaim(claimed), 0s);
  chest.TakeFreeClaim(claimed);
  chest.TakeBonusClaim();
  // 1.5 hours are 90 minutes: a second earlier both claims are still taken, and at exactly 90 both
  // are free.
  chest.UpdateClaimAvailability(claimed + 90min - 1s);
  EXPECT_TRUE(chest.IsClaimed() && chest.AdWatched());
  chest.UpdateClaimAvailability(claimed + 90min);
  EXPECT_FALSE(chest.IsClaimed() || chest.AdWatched());
}

TEST_F(LootBoxDataTest, OnlyFreeCoinsGrowWithTheChapter) {
  const auto& coins = Content::LoadAsset<TimedFreeCurrencyData>("free-currency/coins");
  const auto& amber = Content::LoadAsset<TimedFreeCurrencyData>("free-currency/amber");
  const CurrencyAmount firstAmber = amber.CurrencyToGet();
  Game().SetChapterReachedIndex(2);
  // Chapter index 2 is the third chapter, hence three times the base.
  EXPECT_EQ(coins.CurrencyToGet().Amount(), 3 * coins.BaseCoins());
  EXPECT_EQ(amber.CurrencyToGet(), firstAmber);
}

}  // namespace
}  // namespace bk
