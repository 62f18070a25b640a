/*
 * Plays through building in a town: spots open as the town hall grows, prices follow discounts,
 * and the menu sells options, shows ranges and stays on the screen. Some tests build straight
 * through the fixture's Build, while others open the menu with Open and tap its parts, which also
 * checks the buttons themselves.
 */
#include "core/widgets/toast_ui.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level/building/building_menu_ui.h"
#include "level/building/building_option_button_ui.h"
#include "level/building/initial_build_spot_ui.h"
#include "level/hud/level_manager_ui.h"
#include "powers/blood_trials/blood_trial_data.h"
#include "support/town_fixture.h"

namespace bk {
namespace {

using State = BuildSpot::State;
using testing::HasSubstr;

class BuildSpots : public TownFixture {
 protected:
  static bool ShowsSign(BuildSpot& spot) { return spot.FindInChildren<InitialBuildSpotUI>()->IsLive(); }
  static Entity& Menu() { return LevelManagerUI::Instance().BuildingMenu().GetEntity(); }
  static Entity& InMenu(const std::string& path) { return *Menu().FindChild("Panel/" + path); }

  void Open(const std::string& kind) {
    // Tap aims at where a part is at that moment, so the menu gets 0.4 seconds to settle before it
    // is used.
    Spot(kind).ActivateUI();
    RunFor(0.4);
  }
  void Tap(const std::string& path) {
    hands.Tap(InMenu(path).Get<RectTransform>().WorldBounds().Center());
    Frames();
  }
};

TEST_F(BuildSpots, OpenAndGrowInStepWithTheTownHall) {
  BuildSpot& tower = Spot("tower");
  // One level above what the first hall gives, so the tower stays locked while the house already
  // opens.
  tower.SetTownHallLevelToBuild(2);
  EXPECT_TRUE(ShowsSign(Spot("town-hall")));
  EXPECT_FALSE(ShowsSign(Spot("house")));

  Build("town-hall");
  EXPECT_TRUE(ShowsSign(Spot("house")));
  EXPECT_EQ(tower.CurrentState(), State::Locked);

  Build("town-hall");
  EXPECT_EQ(tower.CurrentState(), State::Initial);
  // The label is kept through the night and the next build, so the spot has to go on using the
  // same object.
  const Entity& label = Build("tower").BuildCostUI();
  EXPECT_EQ(tower.CurrentState(), State::Upgrade);

  StartNight();
  EXPECT_FALSE(label.IsActive() || ShowsSign(Spot("house")));
  WinNight();
  EXPECT_TRUE(label.IsActive() && ShowsSign(Spot("house")));

  Build("tower");
  // The tower can go no further at this hall level, so its price disappears until the hall's next
  // level brings back Upgrade.
  EXPECT_EQ(tower.CurrentState(), State::Select);
  EXPECT_FALSE(label.IsActive());
  Build("town-hall");
  EXPECT_EQ(tower.CurrentState(), State::Upgrade);
  EXPECT_EQ(Spot("town-hall").CurrentState(), State::Select);
  // Upgrades do not add to the count: after five builds there are the hall and the tower.
  EXPECT_EQ(Level().SpawnedBuildings().size(), 2);
}

TEST_F(BuildSpots, StayShutForAKindThatABloodTrialBans) {
  // The trial's data names this template, whose component carries the ban. The trial must be
  // selected before StartLevel.
  Content::Instance().Provide("templates/no-towers.yaml", "CantBuildBuilding: {buildingData: buildings/tower}");
  Content::Instance().Provide("data/no-towers.yaml", "{type: BloodTrialData, bloodTrial: no-towers}");
  As<ChapterLevelData>(Game().SelectedLevel)->SelectedBloodTrials() = {Content::LoadAsset<BloodTrialData>("no-towers")};
  StartLevel();
  EXPECT_EQ(Spot("tower").CurrentState(), State::Locked);
  EXPECT_EQ(Spot("house").CurrentState(), State::Initial);
}

TEST_F(BuildSpots, AskThePriceOfTheirOwnNextLevelWhenDiscountsChange) {
  BuildingData& towers = Spot("tower").GetBuildingData();
  const int house = Spot("house").BuildCost();
  Build("town-hall");
  Build("town-hall", 1);
  // The hall's second level was built with option 1, which takes 1 off the price of a house.
  EXPECT_EQ(Spot("house").BuildCost(), house - 1);

  const Text& label = Build("tower").BuildCostText();
  // Entry 0 is the price of the first level, which this tower already has, so its next price,
  // entry 1, must not change.
  towers.ChangeBuildCostReductions(0, 1);
  EXPECT_EQ(Spot("tower").BuildCost(), towers.BaseBuildCosts()[1]);
  Build("town-hall", 2);
  // The text must follow the discount by itself, without the spot being opened or built on.
  EXPECT_EQ(label.GetText(), std::to_string(towers.BaseBuildCosts()[1] - 1));

  Spot("tower").SetIsFree(true);
  towers.ChangeBuildCostReductions(1, -1);
  // Free wins over any change in the reductions, and the label has to show it.
  EXPECT_EQ(label.GetText(), "0");
  Build("tower");
  // Being free covers one purchase only. The calls above change entries 0 and 1, so the 4 off
  // entry 2 comes from what was built.
  EXPECT_EQ(Spot("tower").BuildCost(), towers.BaseBuildCosts()[2] - 4);
  towers.ChangeBuildCostReductions(2, 1000);
  // A reduction larger than the price stops at 0.
  EXPECT_EQ(Spot("tower").BuildCost(), 0);
}

TEST_F(BuildSpots, TheMenuSellsTheChosenOptionButNoneThatIsLockedOrTooDear) {
  Build("town-hall");
  const int price = Spot("barrack").BuildCost();
  // Three short of the price, the number that the toast must name.
  Level().SetMoney(price - 3);
  Open("barrack");

  // Slot3 is locked: it can be looked at, but its description gives the reason and the Buy button
  // is gone.
  Tap("Options/Slot3");
  EXPECT_FALSE(InMenu("Buy").IsActive());
  EXPECT_THAT(InMenu("Description").Get<Text>().GetText(), HasSubstr("town upgrades"));

  Tap("Options/Slot2");
  Tap("Buy");
  ASSERT_EQ(World::FindAll<ToastUI>().size(), 1);
  EXPECT_THAT(World::FindAll<ToastUI>()[0]->FindInChildren<Text>()->GetText(), HasSubstr("3"));
  EXPECT_EQ(Spot("barrack").SpawnedBuilding(), nullptr);

  Level().AddMoney(3);
  // The menu is still open after the refused purchase, so no second Open is needed. The money now
  // matches the price exactly and must be enough.
  Tap("Buy");
  EXPECT_EQ(Level().Money(), 0);
  // Slots are counted from 1 and option indexes from 0, so Slot2 is recorded as 1.
  EXPECT_THAT(Built("barrack").SelectedBuildOptionIndexes(), testing::ElementsAre(1));
  EXPECT_FALSE(Menu().IsActive());
}

TEST_F(BuildSpots, TheMenuShowsARangeOnlyWhileOpenAndOnlyForWhatShoots) {
  const auto showsRange = [](const char* kind) { return Spot(kind).GetEntity().FindChild("Range")->IsActive(); };
  Build("town-hall");
  Open("tower");
  EXPECT_TRUE(showsRange("tower"));
  Open("house");
  // Opening another spot's menu must also take away the range shown for the tower.
  EXPECT_FALSE(showsRange("tower") || showsRange("house"));

  Tap("Buy");
  Open("house");
  EXPECT_FALSE(showsRange("house") || InMenu("Buy").IsActive());
  // Hidden ones are included, so that option buttons left over from the earlier opening would be
  // found too.
  EXPECT_TRUE(World::FindAll<BuildingOptionButtonUI>(Hidden::Include).empty());
}

TEST_F(BuildSpots, TheMenuStaysOnScreenWhereverItsSpotIs) {
  Build("town-hall");
  Open("barrack");
  Tap("Options/Slot3");
  for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720)}) {
    Screen::SetSize(size);
    // Gives the canvas and the camera time to follow the new screen size before positions are
    // worked out from it.
    Frames(2);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
      // Turns a corner of the screen into a place in the world and moves the spot there while its
      // menu is open, so the menu has to follow and still keep clear of the edges.
      Spot("barrack").GetEntity().SetPosition(Camera::Main()->ScreenToWorld(corner * size));
      Frames();
      const Rect screen{Vec2(0), size};
      for (const char* part : {"Ribbon", "Description"}) {
        const Rect bounds = InMenu(part).Get<RectTransform>().WorldBounds();
        EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(bounds.max)) << part << " at width " << size.x;
      }
    }
  }
}

}  // namespace
}  // namespace bk
