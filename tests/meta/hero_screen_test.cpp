/*
 * Taps through the hero screen as a player would and compares what it shows with what the game
 * holds. Widgets are found by path, and most expected numbers are worked out from the game's own
 * data, so that new prices or stats needn't break a test. Some tests boot a second time before
 * their last checks, so that these see what outlasted the session and not what the screen still
 * had in memory.
 */
#include <fmt/format.h>

#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "engine/text/number_text.h"
#include "menu_fixture.h"
#include "meta/gear/gear_button_ui.h"
#include "meta/gear/gear_grid_ui.h"
#include "meta/gear/gear_upgrade_price_container_ui.h"
#include "meta/training/player_training_stat_data.h"
#include "powers/abilities/ability.h"

namespace bk {
namespace {

using testing::HasSubstr;
using testing::Not;

// Describes itself by its tier alone, so that "Gain 2" on the screen tells exactly which tier's
// text was asked for.
class NumberedAbility final : public Ability {
 public:
  std::string GetTierDisplayDescription(int tier) const override { return fmt::format("Gain {}", tier); }

  AUTHORED(NumberedAbility, Ability)
};

REGISTER_TYPE(NumberedAbility)

class HeroScreenTest : public MenuFixture {
 protected:
  HeroScreenTest() {
    // The content has to be in the options before OpenMenu. The template names the class
    // registered above, and the axe and the tinker build on existing gear with that ability put
    // in.
    options.content["templates/numbered.yaml"] = "NumberedAbility: {}";
    options.content["data/gear/ice-axe.yaml"] = "{base: gear/sword, abilityPrefab: numbered}";
    options.content["data/gear/tinker.yaml"] = "{base: gear/prince, abilityPrefab: numbered}";
    OpenMenu(0, 1);
  }

  static GearGridUI& Inventory() { return Sight::Find("Inventory")->Get<GearGridUI>(); }
  // Sibling indices start at 0 and the path's numbers at 1, so the first button is "button#1". The
  // path goes stale once the grid is reordered, so ask for it again after equipping.
  static std::string ButtonOf(const std::shared_ptr<GearInstance>& gear) {
    return fmt::format("Inventory/button#{}", Inventory().ButtonOf(*gear)->GetEntity().SiblingIndex() + 1);
  }
  static const TierData& Tier(int tier) { return Game().GetTierData(tier); }
  // The quotes make the whole number match: 12 in quotes isn't found inside 112.
  static std::string Quoted(double number) { return '"' + NumberText(number) + '"'; }
};

TEST_F(HeroScreenTest, EquippingUpdatesTheSlotTheOrderTheTotalAndThePreview) {
  // Taken before the drake is equipped, because the slot no longer gives the pony afterwards.
  const auto pony = Game().GetEquippedGear(GearType::Mount);
  const auto drake = Own("drake", 3);
  const auto sword = Own("flame-blade", 1);
  const auto previewedMount = [] { return Sight::Find("Model")->Children().back()->Get<Sprite>().GetSprite().Name(); };
  Tap("HeroButton");

  Tap(ButtonOf(sword));
  Tap("EquipButton");
  EXPECT_FALSE(Shown("stat-change"));

  Tap(ButtonOf(drake));
  Tap("EquipButton");
  EXPECT_EQ(Sight::Find("MountSlot/button")->Get<GearButtonUI>().GetGearInstance(), drake);
  EXPECT_EQ(ButtonOf(drake), "Inventory/button#1");
  EXPECT_EQ(Sight::FindAll("Inventory/Equipped").size(), 6);
  EXPECT_THAT(Read("TotalHealth"), HasSubstr(Quoted(Game().CalculateTotalHealth())));
  // The mounts' difference in base stat. On the way back to the pony it is negative and brings its
  // own minus sign.
  EXPECT_THAT(Read("TotalHealth/stat-change"), HasSubstr("+" + NumberText(drake->BaseStat() - pony->BaseStat())));
  EXPECT_THAT(previewedMount(), HasSubstr("drake"));
  EXPECT_EQ(Sight::Find("Model")->Children().size(), 1);

  Tap("MountTab");
  // What is equipped comes first, so the two mounts trade places once the pony is back on.
  EXPECT_EQ(Inventory().ListedGear(), GearList({drake, pony}));
  // Gives the first stat change time to go, so that the next one read is the pony's.
  RunFor(3);
  Tap(ButtonOf(pony));
  Tap("EquipButton");
  EXPECT_EQ(Inventory().ListedGear(), GearList({pony, drake}));
  EXPECT_THAT(Read("stat-change"), HasSubstr(Quoted(pony->BaseStat() - drake->BaseStat())));
  EXPECT_THAT(previewedMount(), HasSubstr("pony"));
}

TEST_F(HeroScreenTest, AscendingChargesTheTierThatIsLeftAndUnlocksTheNextAbility) {
  const auto axe = Own("ice-axe", 1);
  Game().EquipGear(axe);
  // One shard over the price of tier 1. The 1 left at the end shows that this price was charged,
  // and not tier 2's.
  Currency(CurrencyType::Dismantle).SetAmount(Tier(1).UpgradePrice() + 1);
  Tap("HeroButton");
  EXPECT_TRUE(Shown("MeleeSlot/CanAscend"));
  Tap("MeleeSlot/button");
  EXPECT_FALSE(Shown("EquipButton"));
  EXPECT_THAT(Read("ability-box"), HasSubstr("Gain 2"));
  // The axe lists tiers 2 to 6, so at tier 1 all five are locked. After ascending four locks
  // remain.
  EXPECT_TRUE(Shown("ability-box/Lock#5"));

  Tap("AscendButton");
  RunFor(1.5);
  EXPECT_THAT(Read("ascend-screen/Tier"), HasSubstr(Tier(2).DisplayTierName()));
  hands.Tap({10, 10});
  EXPECT_EQ(Sight::FindAll("ability-box/Lock").size(), 4);
  EXPECT_FALSE(Shown("CanAscend"));
  EXPECT_THAT(Read("TotalMelee"), HasSubstr(Quoted(Game().CalculateTotalMeleeDamage())));

  Tap("AscendButton");
  EXPECT_THAT(Read("toast"), HasSubstr("Not enough shards"));
  Boot();
  EXPECT_EQ(Game().GetEquippedGear(GearType::MeleeWeapon)->CurrentTier(), 2);
  EXPECT_EQ(Currency(CurrencyType::Dismantle).Amount(), 1);
}

TEST_F(HeroScreenTest, AHeroListsItsFirstTierTooAndTheTopTierCannotAscend) {
  const auto tinker = Own("tinker", 6);
  // Plenty of shards, so their lack can't be why the ascend button is missing.
  Currency(CurrencyType::Dismantle).SetAmount(1'000'000);
  Tap("HeroButton");
  Tap(ButtonOf(tinker));
  EXPECT_THAT(Read("ability-box"), HasSubstr("Gain 1"));
  EXPECT_EQ(Sight::FindAll("ability-box/Circle").size(), 6);
  EXPECT_FALSE(Shown("AscendButton"));
}

TEST_F(HeroScreenTest, DismantlingTakesExactlyTheSelectionAndNeverWhatIsEquipped) {
  Own("drake", 1);
  const auto picked = Own("drake", 1);
  const auto rare = Own("moose", 3);
  const auto kept = Own("moose", 2);
  Tap("HeroButton");
  Tap("DismantleButton");

  Tap(ButtonOf(Game().GetEquippedGear(GearType::Hero)));
  EXPECT_THAT(Read("toast"), HasSubstr("can't be dismantled"));
  EXPECT_FALSE(Shown("DismantleButton"));

  // A selection doesn't outlive the screen.
  Tap("Tier2");
  Tap("BackButton");
  Tap("DismantleButton");
  EXPECT_FALSE(Shown("Tick"));

  // Kept is tapped twice and so ends up unselected. Tier1 then adds the other drake to the one
  // picked, and Tier2 goes on and off again. That leaves two of tier 1 and one of tier 3. The
  // paths are all built before the first tap, which works because selecting doesn't reorder the
  // grid.
  for (const std::string& name : {ButtonOf(picked), ButtonOf(rare), ButtonOf(kept), ButtonOf(kept)}) Tap(name);
  for (const char* toggle : {"Tier1", "Tier2", "Tier2"}) Tap(toggle);
  const int yield = 2 * Tier(1).DismantleAmount() + Tier(3).DismantleAmount();
  EXPECT_THAT(Read("Yield"), HasSubstr(Quoted(yield)));
  Tap("DismantleButton");
  EXPECT_FALSE(Shown("Tick"));
  // The six equipped pieces and the moose of tier 2. Tier1 must have passed over whatever is
  // equipped.
  EXPECT_EQ(Inventory().ListedGear().size(), 7);

  Boot();
  EXPECT_EQ(Currency(CurrencyType::Dismantle).Amount(), yield);
  ASSERT_EQ(Game().OwnedGear().size(), 7);
  EXPECT_EQ(Game().OwnedGear().back()->CurrentTier(), 2);
}

TEST_F(HeroScreenTest, TrainingTakesCoinsOrElseTheWholePriceInAmber) {
  const auto& prices = Game().PlayerTrainingUpgradePrices();
  const int coinsLeft = prices[1] - 1;
  const int amberPrice = Game().CalculateAmberPrice(prices[1]);
  // Enough for the first training, after which the coins are one short of the second price. The
  // amber is one short as well.
  Currency(CurrencyType::Coin).SetAmount(prices[0] + coinsLeft);
  Currency(CurrencyType::Amber).SetAmount(amberPrice - 1);
  Tap("HeroButton");
  Tap("TrainingButton");
  Tap("Ranged/TrainButton");
  EXPECT_FALSE(Shown("Ranged/Dot"));

  Tap("Ranged/TrainButton");
  // Refused for want of one amber, so the level stays at 2 and the popup stays open for the second
  // try. That one takes the whole price in amber and leaves the coins alone.
  Tap("missing-coins-popup/BuyButton");
  EXPECT_EQ(Game().PlayerTrainingRangedDamage().Level(), 2);
  Currency(CurrencyType::Amber).Add(1);
  Tap("missing-coins-popup/BuyButton");
  for (const char* total : {"Ranged/Total", "TotalRanged"}) {
    EXPECT_THAT(Read(total), HasSubstr(Quoted(Game().CalculateTotalRangedDamage())));
  }

  Boot();
  EXPECT_EQ(Game().PlayerTrainingRangedDamage().Level(), 3);
  EXPECT_EQ(Currency(CurrencyType::Coin).Amount(), coinsLeft);
  EXPECT_EQ(Currency(CurrencyType::Amber).Amount(), 0);
}

TEST_F(HeroScreenTest, AMasteredStatOffersNothingMore) {
  PlayerTrainingStatData& health = Game().PlayerTrainingHealth();
  // One level below the top with exactly the last price in coins, so a single tap masters the
  // stat.
  health.SetLevel(health.GetMaxLevel() - 1);
  Currency(CurrencyType::Coin).SetAmount(health.GetUpgradePrice());
  Tap("HeroButton");
  Tap("TrainingButton");
  Tap("Health/TrainButton");
  EXPECT_FALSE(Shown("Health/TrainButton"));
  EXPECT_THAT(Read("TrainingPopup/Health"), Not(HasSubstr("+")));
}

TEST_F(HeroScreenTest, APriceRowSetsWhatThePlayerHasAgainstThePrice) {
  Currency(CurrencyType::Dismantle).SetAmount(5);
  Content::LoadTemplate<GearUpgradePriceContainerUI>("gear/price-row")
      .SpawnUnder(Game().FullScreenContainerTransform())
      .Setup({CurrencyType::Dismantle, 20});
  // The colour tag closes before the slash, so it covers the 5 the player has and not the price of
  // 20.
  EXPECT_THAT(Read("price-row"), HasSubstr("5</color>/20"));
}

}  // namespace
}  // namespace bk
