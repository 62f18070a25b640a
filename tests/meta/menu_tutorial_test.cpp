/*
 * Follows the tutorial that leads a new player from the first win to the shop, its chest and the
 * new item on the hero screen, and checks where it starts, ends early or starts again. The helpers
 * build on one another: OpenMenuAfterWin sets up the win and its key, TapOnToTheChest buys the
 * chest, and FollowToTheHeroButton also keeps the item that came out. Restart saves and passes
 * through the boot scene, to see what the tutorial concludes from the save alone.
 */
#include "core/gear/gear_data.h"
#include "engine/render/screen.h"
#include "menu_fixture.h"
#include "meta/tutorial/main_menu_tutorial_canvas_ui.h"

namespace bk {
namespace {

class MenuTutorialTest : public MenuFixture {
 protected:
  /// A first win pays a key, as the first level's does.
  void OpenMenuAfterWin(bool firstTime, int levelReached) {
    // OpenMenu would boot too, but the flag and the key need a game before that.
    if (!game) Boot();
    Game().WonChapterLevelFirstTime = firstTime;
    if (firstTime) Currency(CurrencyType::BronzeChestKey).Add(1);
    OpenMenu(0, levelReached);
  }
  void FollowToTheChest() {
    OpenMenuAfterWin(true, 1);
    TapOnToTheChest();
  }
  // Kept apart from the win, so a test can go on after a restart without being paid a second key.
  void TapOnToTheChest() {
    for (const char* control : {"GoButton", "Dark/ShopButton", "Dark/BuyButton"}) Tap(control);
  }
  void FollowToTheHeroButton() {
    FollowToTheChest();
    // The item must be noted while the tutorial runs, as later steps compare the inventory with
    // it.
    item = MainMenuTutorialCanvasUI::Instance().GetGearInstance();
    // The first tap on the chest screen skips to the reveal and the second closes it.
    for (const char* control : {"chest-screen", "chest-screen", "Dark/BackButton"}) Tap(control);
  }
  /// As a change of language does, through the boot scene, which reads the save again.
  void Restart() {
    // What the test changed since the last save would otherwise be lost in the boot scene.
    Saves().Save();
    Game().LoadScene(kBootScene);
    PassBootScene();
    RunFor(0.5);
  }
  static bool IsOver() { return !MainMenuTutorialCanvasUI::Running() && !Shown("Dark") && !Shown("menu-arrow"); }

  std::shared_ptr<GearInstance> item;
};

TEST_F(MenuTutorialTest, StartsOnlyAfterTheFirstWinOfTheFirstLevel) {
  OpenMenuAfterWin(false, 1);
  EXPECT_TRUE(IsOver());
  // A first win isn't enough: with level index 2 reached, it was not the first level that was won.
  OpenMenuAfterWin(true, 2);
  EXPECT_TRUE(IsOver());
  OpenMenuAfterWin(true, 1);
  EXPECT_TRUE(Shown("IntroPopup"));
  EXPECT_FALSE(Sight::Reach(*Sight::Find("QuickPlayButton")));
}

TEST_F(MenuTutorialTest, ClosingTheItemsPopupEndsItWithTheInventoryAsItWas) {
  FollowToTheHeroButton();
  Tap("Dark/HeroButton");
  Tap("Dark/button");
  Tap("Dark/Close");
  EXPECT_TRUE(IsOver());
  EXPECT_FALSE(Game().IsGearEquipped(*item));
  // The item is better than the one worn, so it was left off by choice of the player and not for
  // being weaker.
  EXPECT_GT(item->BaseStat(), Game().EquippedGear().at(item->GetGearData().Type())->BaseStat());
  EXPECT_EQ(Sight::FindAll("Inventory/button").size(), Game().OwnedGear().size());
  // An empty reason means that the button can be tapped: nothing of the tutorial may still cover
  // the inventory.
  for (Entity* button : Sight::FindAll("Inventory/button")) EXPECT_EQ(Sight::WhyOutOfReach(*button), "");
}

TEST_F(MenuTutorialTest, ItsItemStaysInReachWhenTheWindowShrinks) {
  FollowToTheHeroButton();
  Tap("Dark/HeroButton");
  Screen::SetSize({480, 270});
  Frames(3);
  // The tap is the check: after the resize, the button must still be where a tap can reach it.
  Tap("Dark/button");
}

TEST_F(MenuTutorialTest, EndsAtTheShopRatherThanPayAmberForTheChest) {
  OpenMenuAfterWin(true, 1);
  Currency(CurrencyType::Amber).Add(100);
  Tap("GoButton");
  // With the key gone and 100 amber at hand, the next purchase would cost amber, so the tutorial
  // has to stop.
  Currency(CurrencyType::BronzeChestKey).Add(-1);
  Tap("Dark/ShopButton");
  EXPECT_TRUE(IsOver());
  EXPECT_EQ(Currency(CurrencyType::Amber).Amount(), 100);
  Tap("ShopScreen/BackButton");
}

TEST_F(MenuTutorialTest, ARestartAfterItsChestStartsItNoMoreAndSpendsNothing) {
  FollowToTheHeroButton();
  Tap("Dark/HeroButton");
  Tap("Dark/button");
  Tap("Dark/Close");
  Currency(CurrencyType::Amber).Add(100);
  const auto owned = Game().OwnedGear().size();
  Restart();
  EXPECT_TRUE(IsOver());
  EXPECT_EQ(Game().OwnedGear().size(), owned);

  // Its item alone, or its spent key alone, is enough.
  Currency(CurrencyType::BronzeChestKey).Add(1);
  Restart();
  EXPECT_TRUE(IsOver());
  Currency(CurrencyType::BronzeChestKey).Add(-1);
  // The restart has read the gear anew, so the item is found by its kind and not by its pointer.
  // With the key gone as well, just the spent key is left as a sign.
  std::erase_if(Game().OwnedGear(), [this](const auto& gear) { return &gear->GetGearData() == &item->GetGearData(); });
  Restart();
  EXPECT_TRUE(IsOver());
  EXPECT_EQ(Currency(CurrencyType::Amber).Amount(), 100);
  EXPECT_EQ(Game().OwnedGear().size(), owned - 1);
}

TEST_F(MenuTutorialTest, ARestartBeforeItsChestStartsItAgain) {
  OpenMenuAfterWin(true, 1);
  Tap("GoButton");
  Restart();
  EXPECT_TRUE(Shown("IntroPopup"));
  // The key wasn't spent before the restart, so the second run can still buy the chest: one item
  // more and no key left.
  const auto owned = Game().OwnedGear().size();
  TapOnToTheChest();
  EXPECT_EQ(Game().OwnedGear().size(), owned + 1);
  EXPECT_EQ(Currency(CurrencyType::BronzeChestKey).Amount(), 0);
}

TEST_F(MenuTutorialTest, EndsWhenItsItemIsntInTheInventory) {
  FollowToTheHeroButton();
  // No restart has come between, so the pointer still matches the owned item.
  std::erase(Game().OwnedGear(), item);
  Tap("Dark/HeroButton");
  EXPECT_TRUE(IsOver());
  Tap("HeroScreen/BackButton");
}

}  // namespace
}  // namespace bk
