// The plays open a building's menu and an enemy's popover here and there. This opens them on all that they can show.

#include "combat/buildings/building_data.h"
#include "combat/enemies/enemy_unit_data.h"
#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/rect_transform.h"
#include "level/building/building_menu_ui.h"
#include "level/hud/level_manager_ui.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

class LevelTextsTest : public LevelFixture, public testing::WithParamInterface<const char*> {
 protected:
  LevelTextsTest() { options.platform.device.languages = {GetParam()}; }

  /// These panels grow with their texts, so one that is too long shows as a panel that leaves the screen.
  void ExpectToFit(std::string_view panel) {
    RunFor(0.5);
    ASSERT_EQ(Localization::Instance().SelectedLocale(), GetParam());
    ASSERT_TRUE(Shown(panel));
    SCOPED_TRACE(Says(panel));
    EXPECT_THAT(Sight::OverflowingTexts(), testing::IsEmpty());
    EXPECT_THAT(Says(panel), testing::Not(testing::ContainsRegex("[{}]")));
    const Rect bounds = Sight::Find(panel)->Get<RectTransform>().WorldBounds();
    const Rect screen{{0, 0}, Screen::Size()};
    EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(bounds.max));
  }

  /// Each option on offer, or else what stands there.
  void ExpectMenuToFit(BuildSpot& spot) {
    spot.ActivateUI();
    ExpectToFit("BuildingMenu/Panel");
    for (int index = 1; index < std::ssize(Sight::FindAll("building-option")); ++index) {
      LevelManagerUI::Instance().BuildingMenu().OnClickBuildOptionButton(index);
      ExpectToFit("BuildingMenu/Panel");
    }
    LevelManagerUI::Instance().CloseBuildingMenu();
    Frames();
  }
};

TEST_P(LevelTextsTest, EveryBuildingOptionFitsTheMenu) {
  // An upgrade's text depends on what was chosen before it, so each slot gets a town of its own.
  for (int slot = 0; slot < 4; ++slot) {
    StartLevel({.buildTownHall = false});
    const auto buildUp = [&](const BuildingData& kind) {
      BuildSpot& spot = Spot(std::string(kind.AssetName()));
      for (int index = 0; index < kind.GetMaxLevel(); ++index) {
        ExpectMenuToFit(spot);
        spot.Buy(slot % kind.OptionCount(index));
        Frames();
      }
      ExpectMenuToFit(spot);
    };
    const BuildingData& hall = Spot("town-hall").GetBuildingData();
    buildUp(hall);
    for (const BuildingData* kind : Game().BuildingDataDB()) {
      if (kind != &hall) buildUp(*kind);
    }
  }
}

TEST_P(LevelTextsTest, EveryEnemyFitsItsPopover) {
  StartLevel();
  for (const std::string& name : Content::Instance().List("data/enemies", ".yaml")) {
    auto& kind = Content::LoadAsset<EnemyUnitData>("enemies/" + name);
    Waves().CurrentWave().SubWaves()[0]->UnitBatches()[0].SetEnemyUnitData(kind);
    Tap("unit-batch-marker");
    EXPECT_THAT(Says("unit-batch-popover"), testing::HasSubstr(kind.DisplayName()));
    ExpectToFit("unit-batch-popover");
    Tap("Money");
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, LevelTextsTest, testing::Values("en", "de", "es"));

}  // namespace
}  // namespace bk
