// The tour of the screens (tests/plays/meta-screens.play) opens each popup once. This opens them on all that they show.

#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "menu_fixture.h"
#include "meta/entry/level_completed_popup_ui.h"
#include "meta/gear/gear_popup_ui.h"
#include "meta/menu/main_menu_canvas_ui.h"
#include "meta/menu/main_menu_manager.h"
#include "meta/town/town_unlock_data.h"
#include "meta/town/town_unlock_widgets.h"
#include "meta/town/town_upgrade_menu.h"

namespace bk {
namespace {

// Runs once for each language listed at the end of the file, with the menu already open in that
// language.
class MenuTextsTest : public MenuFixture, public testing::WithParamInterface<const char*> {
 protected:
  MenuTextsTest() {
    // The language has to be set before OpenMenu, which boots the game.
    options.platform.device.languages = {GetParam()};
    OpenMenu(1, 0);
  }

  void ExpectAllToFit() {
    // A moment for the new texts to be laid out before they are measured.
    RunFor(0.05);
    EXPECT_THAT(Sight::OverflowingTexts(), testing::IsEmpty());
  }
};

TEST_P(MenuTextsTest, EveryItemLevelUpgradeAndUnlockFitsItsPopup) {
  // Without this, a language that failed to load would leave another one's texts to be measured,
  // and the test would prove nothing.
  ASSERT_EQ(Localization::Instance().SelectedLocale(), GetParam());

  for (GearData* kind : Game().GearDataDB()) {
    GearPopupUI& popup = Game().SpawnGearPopup(std::make_shared<GearInstance>(*kind, 1), GearButtonType::Inventory);
    ExpectAllToFit();
    popup.Destroy();
  }

  for (const auto& chapter : Game().ReleasedChapters()) {
    for (ChapterLevelData* level : chapter->Levels()) {
      using enum ChapterLevelData::LevelProgession;
      // The status is passed in, so both forms of the popup are seen whatever the saved progress
      // is.
      for (const auto status : {Reached, Completed}) {
        MainMenuManager::Instance().MainMenuCanvas().OnClickLevelTile(*level, status);
        ExpectAllToFit();
        // The newest popup must be gone before the next opens, or its texts would be measured
        // again.
        World::FindAll<LevelPopupUI>().back()->DestroyPopup();
        RunFor(0.05);
      }
    }
  }

  Tap("TownButton");
  for (const auto* rung : World::FindAll<TownUnlockContainerUI>()) {
    rung->IconBackgroundButton().OnPointerClick();
    ASSERT_TRUE(Shown("unlock-popover"));
    rung->GetTownUnlockData().SetIsUnlocked(true);
    ExpectAllToFit();
    rung->IconBackgroundButton().OnPointerClick();
  }
  for (TownUpgradeData* upgrade : Game().TownUpgradeDataDB()) {
    // One below the maximum, so that there is still a next level to show.
    upgrade->SetCurrentLevel(upgrade->GetMaxLevel() - 1);
    World::FindAll<TownUpgradeMenu>().front()->OpenUpgradePopup(*upgrade);
    ExpectAllToFit();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuTextsTest, testing::Values("en", "de", "es"));

}  // namespace
}  // namespace bk
