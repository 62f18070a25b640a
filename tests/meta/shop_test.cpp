/*
 * Buys from the shop as a player does and checks prices, balances, the chest's opening animation
 * and the tabs. OpenShop goes through the menu to a tab and boots the game if none is running, so
 * content and screen size have to be set before it. Balances are set by hand just around a price,
 * and a later Boot shows that the purchases were saved.
 */
#include "engine/ui/text.h"
#include "menu_fixture.h"
#include "meta/shop/loot_box_data.h"

namespace bk {
namespace {

using testing::HasSubstr;

class ShopTest : public MenuFixture {
 protected:
  void OpenShop(int chapterIndex, const std::string& tab) {
    OpenMenu(chapterIndex, 1);
    Tap("ShopButton");
    Tap(tab);
  }
  // The label of the selected tab is told apart by its colour: any but white.
  static bool IsSelected(const std::string& tab) {
    return Sight::Find(tab + "/Label")->Get<Text>().GetColor() != kWhite;
  }
};

TEST_F(ShopTest, AChestTakesKeysFirstThenAmberAndNothingWhenBothAreShort) {
  options.content["data/chests/bronze.yaml"] =
      "{base: chests/silver, gate: {completeLevelToUnlock: 0}, amberPrice: 40,"
      " keyPrice: {currencyType: BronzeChestKey, amount: 3}}";
  OpenShop(0, "ChestsTab");
  const std::size_t owned = Game().OwnedGear().size();
  // Enough for one opening of each kind: 4 keys pay 3 and leave 1, then 79 amber pays 40 and
  // leaves 39. A third opening finds both short.
  Currency(CurrencyType::Amber).SetAmount(79);
  Currency(CurrencyType::BronzeChestKey).SetAmount(4);
  EXPECT_THAT(Read("BronzeChest/BuyButton"), HasSubstr("4/3"));

  Tap("BronzeChest/BuyButton");
  RunFor(1);
  EXPECT_EQ(Currency(CurrencyType::Amber).Amount(), 79);
  EXPECT_THAT(Read("BuyAgainButton"), HasSubstr("40"));
  // With 1 key of 3 left, the button to buy again must already ask for amber.
  EXPECT_EQ(PictureOf("BuyAgainButton/Icon"), "icons/amber");

  Tap("BuyAgainButton");
  RunFor(1);
  Tap("BuyAgainButton");
  EXPECT_THAT(Read("toast"), HasSubstr("Not enough amber"));
  // The refused purchase must not open a second chest screen over the first.
  EXPECT_EQ(Sight::FindAll("chest-screen").size(), 1);

  Boot();
  EXPECT_EQ(Currency(CurrencyType::BronzeChestKey).Amount(), 1);
  EXPECT_EQ(Currency(CurrencyType::Amber).Amount(), 39);
  EXPECT_EQ(Game().OwnedGear().size(), owned + 2);
}

TEST_F(ShopTest, TheOpeningPlaysEveryFrameAndATapSkipsBeforeTheRevealAndClosesAfterIt) {
  OpenShop(0, "ChestsTab");
  Currency(CurrencyType::BronzeChestKey).SetAmount(100);
  const LootBoxData& chest = *Game().LootBoxDB().front();
  const auto& frames = chest.OpenAnimationFrames();

  // The fixture's own Tap would let time run on, and the animation with it; this one leaves each
  // step to the loop.
  hands.Tap(*Sight::Reach(*Sight::Find("BronzeChest/BuyButton")));
  for (int i = 1; i < std::ssize(frames); ++i) {
    // One long frame moves the animation on by one picture. The item shows from its frame index
    // onward, the beams with the last picture alone.
    Frames(1, 0.25);
    EXPECT_EQ(PictureOf("Animation"), frames[i].Name());
    EXPECT_EQ(Shown("Result"), i >= chest.ShowGearFrameIndex()) << i;
    EXPECT_EQ(Shown("Beams"), i + 1 == std::ssize(frames)) << i;
  }

  Tap("BuyAgainButton");
  ASSERT_FALSE(Shown("Result"));
  // The same tap in a corner does two things: before the reveal it jumps to the last picture,
  // after it the screen closes.
  hands.Tap({10, 10});
  EXPECT_TRUE(Shown("Result"));
  EXPECT_EQ(PictureOf("Animation"), frames.back().Name());
  hands.Tap({10, 10});
  EXPECT_FALSE(Shown("chest-screen"));
}

TEST_F(ShopTest, ACoinOfferGrowsWithTheChapterAndPaysOnlyOnceConfirmed) {
  OpenShop(0, "CoinsTab");
  const auto numberOf = [](const std::string& name) { return std::stoi(Sight::Find(name)->Get<Text>().GetText()); };
  const int baseCoins = numberOf("FewCoins/Quantity");
  const int price = numberOf("FewCoins/Amount");
  OpenShop(2, "CoinsTab");
  // One amber short of two purchases. At a price of 20 that is 39: one purchase leaves 19, and the
  // next is refused before it asks for confirmation.
  Currency(CurrencyType::Amber).SetAmount(2 * price - 1);
  Currency(CurrencyType::Coin).SetAmount(0);

  Tap("FewCoins/BuyButton");
  Tap("confirm-purchase-popup/Close");
  Tap("FewCoins/BuyButton");
  Tap("confirm-purchase-popup/BuyButton");
  Tap("reward-screen");
  Tap("FewCoins/BuyButton");
  EXPECT_FALSE(Shown("confirm-purchase-popup"));
  EXPECT_THAT(Read("toast"), HasSubstr("Not enough amber"));

  Boot();
  // Closing the popup paid nothing, so one purchase counts. At chapter index 2 it gives three
  // times the coins of index 0.
  EXPECT_EQ(Currency(CurrencyType::Coin).Amount(), 3 * baseCoins);
  EXPECT_EQ(Currency(CurrencyType::Amber).Amount(), price - 1);
}

TEST_F(ShopTest, TheTabsKeepTheirSectionOnEveryScreenAndFollowADrag) {
  for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720)}) {
    // OpenShop boots only when no game is running, so the old one must end for the new size to
    // count.
    Quit();
    options.screen = size;
    OpenShop(0, "CoinsTab");
    for (const std::string tab : {"GiftsTab", "CoinsTab", "ChestsTab"}) {
      Tap(tab);
      for (const std::string other : {"GiftsTab", "ChestsTab", "CoinsTab"}) {
        EXPECT_EQ(IsSelected(other), other == tab) << other << " after " << tab << " at " << size.x;
      }
    }
  }
  // The last round left the widest screen on the chests. Dragging 1400 to the left brings in the
  // section to their right, and the tabs must follow without a tap.
  hands.Drag({1500, 400}, {100, 400}, 20);
  RunFor(1);
  EXPECT_TRUE(IsSelected("CoinsTab"));
}

}  // namespace
}  // namespace bk
