#include "core/gear/gear_data.h"
#include "engine/render/screen.h"
#include "menu_fixture.h"
#include "meta/tutorial/main_menu_tutorial_canvas_ui.h"

namespace bk {
namespace {

class MenuTutorialTest : public MenuFixture {
 protected:
  void OpenMenuAfterWin(bool firstTime, int levelReached) {
    if (!game) Boot();
    Game().WonChapterLevelFirstTime = firstTime;
    OpenMenu(0, levelReached);
  }
  void FollowToTheChest(int keys) {
    OpenMenuAfterWin(true, 1);
    Game().GetCurrencyData(CurrencyType::BronzeChestKey).Add(keys);
    for (const char* control : {"GoButton", "Dark/ShopButton", "Dark/BuyButton"}) Tap(control);
  }
  void FollowToTheHeroButton() {
    FollowToTheChest(1);
    item = MainMenuTutorialCanvasUI::Instance().GetGearInstance();
    for (const char* control : {"chest-screen", "chest-screen", "Dark/BackButton"}) Tap(control);
  }
  static bool IsOver() { return !MainMenuTutorialCanvasUI::Running() && !Shown("Dark") && !Shown("menu-arrow"); }

  std::shared_ptr<GearInstance> item;
};

TEST_F(MenuTutorialTest, StartsOnlyAfterTheFirstWinOfTheFirstLevel) {
  OpenMenuAfterWin(false, 1);
  EXPECT_TRUE(IsOver());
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
  EXPECT_GT(item->BaseStat(), Game().EquippedGear().at(item->GetGearData().Type())->BaseStat());
  EXPECT_EQ(Sight::FindAll("Inventory/button").size(), Game().OwnedGear().size());
  for (Entity* button : Sight::FindAll("Inventory/button")) EXPECT_EQ(Sight::WhyOutOfReach(*button), "");
}

TEST_F(MenuTutorialTest, ItsItemStaysInReachWhenTheWindowShrinks) {
  FollowToTheHeroButton();
  Tap("Dark/HeroButton");
  Screen::SetSize({480, 270});
  Frames(3);
  Tap("Dark/button");
}

TEST_F(MenuTutorialTest, EndsWhenTheChestCantBePaidFor) {
  FollowToTheChest(0);
  EXPECT_TRUE(IsOver());
  Tap("ShopScreen/BackButton");
}

TEST_F(MenuTutorialTest, EndsWhenItsItemIsntInTheInventory) {
  FollowToTheHeroButton();
  std::erase(Game().OwnedGear(), item);
  Tap("Dark/HeroButton");
  EXPECT_TRUE(IsOver());
  Tap("HeroScreen/BackButton");
}

}  // namespace
}  // namespace bk
