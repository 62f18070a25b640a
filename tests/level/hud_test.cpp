/*
 * Plays levels by touch and checks what the HUD shows in return. A test sets up what it needs,
 * lets game time pass with RunFor(), Frames() or a gesture, then reads the screen back: Shown()
 * for presence, Says() for texts, PictureOf() for images and Bounds() for rectangles. The screen
 * size is set before the level starts, and a rectangle has to be taken while its control is up.
 */
#include <fmt/format.h>

#include "combat/enemies/enemy_unit_data.h"
#include "core/audio/audio_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "level/hud/level_manager_ui.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

// The shapes of screen that the HUD has to suit.
constexpr glm::ivec2 kFourByThree{1024, 768};
constexpr glm::ivec2 kSixteenByNine{1280, 720};
constexpr glm::ivec2 kTwentyOneByNine{1680, 720};
constexpr glm::ivec2 kPortrait{720, 1280};

class HudTest : public LevelFixture {
 protected:
  static LevelManagerUI& Hud() { return LevelManagerUI::Instance(); }
  // The result of Find() is dereferenced, so the named thing has to exist by then. For HUD
  // elements the rectangle is in screen units and can be compared with Screen::Width(); for things
  // in the level, such as a sign, it is in world units and needs Camera::WorldToScreen() first.
  static Rect Bounds(std::string_view names) { return Sight::Find(names)->Get<RectTransform>().WorldBounds(); }

  /// From the night's last kill until ten seconds into the day, a thumb goes on tapping there, every so many seconds.
  void TapThroughTheDawn(Vec2 thumb, double every) {
    double clock = 0;
    std::optional<double> dayCame;
    // Hands gets this as its way to step, so frames that go by during a tap are counted too, and
    // the day is noticed even if it comes in the middle of one. dayCame keeps the first such
    // moment.
    const auto tick = [&] {
      Frames();
      clock += HeadlessGame::kFrame;
      if (!dayCame && Shown("StartWave")) dayCame = clock;
    };
    Hands hasty(tick);
    Kill(World::FindFirst<Enemy>()->Get<HealthSystem>());
    // The ten seconds start with the day, so until StartWave shows the loop has no limit of its
    // own; the kill above has to end the night.
    for (double nextTap = 0; !dayCame || clock < *dayCame + 10; tick()) {
      if (clock < nextTap) continue;
      hasty.Tap(thumb);
      // Counted from the planned time and not from the clock, so the time a tap takes doesn't add
      // up: with 0.8 they are due at 0, 0.8, 1.6 and so on.
      nextTap += every;
    }
  }
};

TEST_F(HudTest, FiguresAndButtonsFollowTheDay) {
  StartLevel({.money = 7, .buildTownHall = false});
  EXPECT_EQ(Says("Money"), R"("7")");
  EXPECT_THAT(Says("NightCounter"), HasSubstr("Day 1/3"));
  EXPECT_FALSE(Shown("NextPerk") || Shown("StartWave") || Shown("RallyButton") || Shown("SwitchWeapon"));

  Build("town-hall");
  EXPECT_FALSE(Shown("TopBar/Income"));
  SpawnYaml("IncomeGenerator: {income: 4}");
  EXPECT_EQ(Says("TopBar/Income"), R"("+" "4")");
  Tap("StartWave");
  RunFor(1.1);
  EXPECT_FALSE(Shown("StartWave") || Shown("hero-bubble-marker"));
  Tap("SwitchWeapon");
  EXPECT_FALSE(Hero().IsRangedWeaponEquipped());
  EXPECT_EQ(PictureOf("SwitchWeapon/Icon"), "icons/switch-ranged");
  Tap("RallyButton");
  EXPECT_EQ(PictureOf("RallyButton"), "ui/round-button-active");

  WinNight();
  EXPECT_THAT(Says("NightCounter"), HasSubstr("Day 2/3"));
  // Income and the night's pay have gone in by now, so the HUD is compared with the level's own
  // figure.
  EXPECT_EQ(Says("Money"), '"' + std::to_string(Level().Money()) + '"');
  EXPECT_TRUE(Shown("StartWave") && Shown("hero-bubble-marker") && Shown("sub-wave-marker"));
  EXPECT_FALSE(Shown("RallyButton") || Shown("SwitchWeapon"));
}

TEST_F(HudTest, TheBuildingMenuClosesOnATouchOutsideAndStandsInForTheStartButton) {
  StartLevel({.buildTownHall = false});
  const Vec2 outside = Screen::Size() * Vec2(0.3F, 0.05F);
  Spot("town-hall").ActivateUI();
  RunFor(1);
  Tap("BuildingMenu/Ribbon");
  EXPECT_TRUE(Shown("BuildingMenu"));
  hands.Tap(outside);
  EXPECT_FALSE(Shown("BuildingMenu") || Shown("StartWave")) << "there is no town hall yet";

  Build("town-hall");
  // With the hall built the button is free to show, so what hides it below is the open menu.
  Spot("tower").ActivateUI();
  RunFor(1);
  EXPECT_FALSE(Shown("StartWave"));
  hands.Drag(outside, outside + Vec2(80, 0), 5);
  EXPECT_FALSE(Shown("BuildingMenu"));
  EXPECT_TRUE(Shown("StartWave"));
}

TEST_F(HudTest, StartNightLiesApartFromEveryNightControlAndTheJoysticksHalf) {
  for (const glm::ivec2 screen : {kFourByThree, kSixteenByNine, kTwentyOneByNine, kPortrait}) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    Screen::SetSize(screen);
    StartLevel();
    RunFor(1);
    // Copied while it is day, since the button is gone by the time the night's controls can be
    // measured against it.
    const Rect startNight = Bounds("StartWave");
    EXPECT_GT(startNight.min.x, Screen::Width() / 2) << "a thumb that steers would take it";

    StartNight();
    Hud().ShowEnemiesInTownHallProximity(3);
    RunFor(1);
    for (const char* control : {"SpecialAttack", "SwitchWeapon", "RallyButton", "TownHallAlert"}) {
      EXPECT_FALSE(startNight.Overlaps(Bounds(control))) << control;
    }
  }
}

TEST_F(HudTest, AThumbStillTappingANightsButtonAsTheNightEndsLeavesTheDayToThePlayer) {
  for (const glm::ivec2 screen : {kFourByThree, kSixteenByNine, kTwentyOneByNine}) {
    for (const char* button : {"SpecialAttack", "SwitchWeapon"}) {
      for (const double every : {0.8, 4.0}) {
        for (const auto& [doubleSpeed, steering] :
             {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
          SCOPED_TRACE(fmt::format("{}x{}, {} every {} s{}{}", screen.x, screen.y, button, every,
                                   doubleSpeed ? ", double speed" : "", steering ? ", steering" : ""));
          Screen::SetSize(screen);
          StartLevel();
          if (doubleSpeed) Tap("DoubleSpeed");
          StartNight();
          if (steering) {
            // In the left half, where the joystick takes the touch; finger 1 stays down through
            // the dawn while another finger taps.
            const Vec2 stick = Screen::Size() * Vec2(0.2F, 0.3F);
            hands.Down(1, stick);
            hands.Move(1, stick + Vec2(0, 40));
            ASSERT_TRUE(Hero().IsMoving());
          }

          // The centre is worked out before the call, while the night's button is still up; from
          // then on the thumb keeps to that point, whatever comes to lie under it.
          TapThroughTheDawn(Bounds(button).Center(), every);
          EXPECT_FALSE(Waves().WaveInProgress());
          // The index goes from 0 to 1 with the night just won, and the taps mustn't have moved it
          // further.
          EXPECT_EQ(Waves().CurrentWaveIndex(), 1);

          RunFor(1);
          Tap("StartWave");
          EXPECT_TRUE(Waves().WaveInProgress()) << "one tap a second later";
          if (steering) hands.Up(1);
        }
      }
    }
  }
}

TEST_F(HudTest, StartNightTakesTheFirstTapAsItComesUp) {
  StartLevel();
  StartNight();
  Kill(World::FindFirst<Enemy>()->Get<HealthSystem>());
  // RunUntil() stops in the frame that brings the button, so the tap below comes as early as a
  // player could make it. Unlike in the test above, no tap has gone before, so nothing may hold it
  // back.
  ASSERT_TRUE(RunUntil([] { return Shown("StartWave"); }, 3));
  Tap("StartWave");
  EXPECT_TRUE(Waves().WaveInProgress());
}

TEST_F(HudTest, PauseKeepsDoubleSpeedAndLeavingGivesUpTheSession) {
  StartLevel();
  Tap("DoubleSpeed");
  Tap("Pause");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_THAT(Says("PauseMenu"), HasSubstr(Game().GetChapterAndLevelDisplayText(1, 2)));
  Tap("PauseMenu/Music");
  EXPECT_FALSE(AudioManager::Instance().IsMusicEnabled());
  EXPECT_EQ(PictureOf("Music/Icon"), "icons/music-off");
  EXPECT_EQ(PictureOf("Sound/Icon"), "icons/sound-on");
  Tap("Resume");
  EXPECT_EQ(Time::Scale(), 1.75F);

  const std::string level = Scenes::ActiveName();
  for (const auto& [button, scene] : {std::pair{"Restart", level}, {"Leave", kMainMenuScene}}) {
    Build("house");
    // Shows that there is a session to give up; without it the check after leaving would pass even
    // if nothing was deleted.
    ASSERT_TRUE(ReadSave(SaveManager::kLevelSessionKey));
    // A Ref turns false once its object is gone. On a restart the scene's name stays the same, so
    // this is what shows that the level was really loaded anew.
    const Ref<LevelManager> left = Level();
    Tap("Pause");
    Tap(button);
    Frames();
    EXPECT_FALSE(left);
    EXPECT_EQ(Scenes::ActiveName(), scene);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(ReadSave(SaveManager::kLevelSessionKey));
    // The restart loads the scene without StartLevel(), so the town hall has to be built here
    // before the next round can build a house.
    if (scene == level) Build("town-hall");
  }
}

TEST_F(HudTest, TheAlertLooksAtTheHallWhileHeldAndLetsGoWithTheLastEnemy) {
  StartLevel();
  StartNight();
  // Puts the hero far to the left, so a camera that looks at the hall, near x = 0, can't be
  // mistaken for one that follows him.
  Hero().GetEntity().SetPosition({-12, -5});
  Enemy& enemy = SpawnEnemy("brute", {0, -2});
  RunFor(0.2);
  EXPECT_EQ(Says("TownHallAlert"), R"("1")");

  hands.Down(1, Bounds("TownHallAlert").Center());
  RunFor(0.3);
  EXPECT_EQ(Camera::Main()->OrthographicSize(), 10);
  EXPECT_NEAR(Camera::Main()->Position().x, 0, 0.01);

  // The finger is still down here, so it is the enemy's death and not the release that gives the
  // camera back.
  Kill(enemy.Get<HealthSystem>());
  RunFor(0.2);
  EXPECT_FALSE(Shown("TownHallAlert"));
  EXPECT_EQ(Camera::Main()->OrthographicSize(), Level().CameraSizeNight());

  WinNight();
  // A release this late mustn't bring back the night's camera size.
  hands.Up(1);
  EXPECT_EQ(Camera::Main()->OrthographicSize(), Level().CameraSizeDay());
}

TEST_F(HudTest, TheHerosBubbleTogglesHisSelectionAndGoesWhenHeIsPlaced) {
  StartLevel();
  // Ends on true, as the tap on the ground below needs him selected to place him.
  for (const bool selected : {true, false, true}) {
    Tap("hero-bubble-marker");
    EXPECT_EQ(Level().CurrentSelectedUnit() == &Hero(), selected);
    EXPECT_EQ(Shown("hero-bubble-marker/Selected"), selected);
  }
  hands.Tap(Camera::Main()->WorldToScreen({2, -4}));
  EXPECT_FALSE(Shown("hero-bubble-marker"));
}

TEST_F(HudTest, ASubWaveMarkerKeepsToTheScreenTellsOfItsEnemiesAndCountsDown) {
  StartLevel({.nights = {"Z after 10: 3 marcher + 2 runner"}, .buildTownHall = false});
  const Rect marker = Bounds("sub-wave-marker");
  // The centre lies one marker width in from the right edge, which leaves half a width free beside
  // it.
  EXPECT_NEAR(marker.Center().x, Screen::Width() - marker.Size().x, 0.01);
  EXPECT_EQ(Says("sub-wave-marker"), R"("10" "3" "2")");

  auto& brute = Content::LoadAsset<EnemyUnitData>("enemies/brute");
  Waves().CurrentWave().SubWaves()[0]->UnitBatches()[0].SetEnemyUnitData(brute);
  EXPECT_EQ(PictureOf("unit-batch-marker/Icon"), brute.Icon().Name());
  Tap("unit-batch-marker");
  EXPECT_THAT(Says("unit-batch-popover"), HasSubstr(brute.DisplayName()));
  const Rect badge = Bounds("unit-batch-marker");
  EXPECT_NEAR(Bounds("unit-batch-popover").max.x, badge.min.x, 0.01) << "it opens towards the middle";
  EXPECT_GT(Bounds("unit-batch-popover").min.y, badge.Center().y);
  Tap("Money");
  EXPECT_FALSE(Shown("unit-batch-popover"));

  StartNight();
  RunFor(3);
  EXPECT_EQ(Says("sub-wave-marker/Timer"), R"("6")");
  EXPECT_FALSE(MyUtilities::TouchesScreenSpaceUI(Bounds("unit-batch-marker").Center()));
  RunFor(6.1);
  EXPECT_FALSE(Shown("sub-wave-marker"));
}

TEST_F(HudTest, MarkersStepAsideForEachOtherForSignsAndForButtons) {
  // Three groups share the circle beyond the lower right corner, and the fourth's lies right under a sign.
  StartLevel({.nights = {"Z after 9: marcher, Z after 10: marcher + runner, Z after 11: brute, W after 9: marcher"},
              .rows = R"(.W........~~~~~~~~~~~~~~~~~~~~
                         .t.....kk.~~~~~~~~~~~~~~~~~~~~
                         ..........~~~~~~~~~~~~~~~~~~~~
                         ..........~~~~~~~~~~~~~~~~~~~~
                         ..........~~~~~~~~~~~~~~~~~~~~
                         ~~~~~~~~~~~~~~~~~~~~~~~~~~~...
                         ~~~~~~~~~~~~~~~~~~~~~~~~~~~.Z.)"});
  // A row joins the taken rectangles once it is checked, so the rows are also compared with each
  // other and not just with the things handed in.
  const auto expectClearOf = [this](std::initializer_list<Rect> things) {
    std::vector<Rect> taken(things);
    for (const Entity* badges : Sight::FindAll("sub-wave-marker/Badges")) {
      const Rect row = badges->Get<RectTransform>().WorldBounds();
      for (const Rect& other : taken) EXPECT_FALSE(row.Overlaps(other));
      // The same margin as for a single marker: half a row's width stays free on the right, give
      // or take 0.01.
      EXPECT_LE(row.Center().x, Screen::Width() - row.Size().x + 0.01);
      taken.push_back(row);
    }
    // Four groups, four rows; if FindAll() found fewer, the loop would have passed without
    // checking them.
    EXPECT_THAT(taken, SizeIs(things.size() + 4));
    Frames();
    EXPECT_EQ(Sight::FindAll("sub-wave-marker/Badges").back()->Get<RectTransform>().WorldBounds(), taken.back());
  };
  RunFor(1);
  const Rect sign = Bounds("Sign/Post");
  const Camera& camera = *Camera::Main();
  expectClearOf({Bounds("StartWave"), {camera.WorldToScreen(sign.min), camera.WorldToScreen(sign.max)}});
  StartNight();
  RunFor(1);
  expectClearOf({Bounds("SpecialAttack"), Bounds("RallyButton"), Bounds("SwitchWeapon")});
}

TEST_F(HudTest, VictoryListsTheRewardsAndLeadsToTheMainMenu) {
  StartLevel({.nights = {"Z: marcher"}});
  StartNight();
  WinNight();
  Frames();
  EXPECT_EQ(Time::Scale(), 0);
  ASSERT_FALSE(Level().EarnedRewards().empty());
  EXPECT_THAT(Sight::Find("VictoryMenu/Rewards")->Children(), SizeIs(Level().EarnedRewards().size()));
  EXPECT_THAT(Says("VictoryMenu/Rewards"),
              HasSubstr(GameManager::GetDisplayAmount(Level().EarnedRewards()[0].Amount())));
  EXPECT_TRUE(Shown("DoubledCaption"));
  EXPECT_FALSE(Shown("RewardsCaption") || Shown("NoRewards") || Shown("Restart"));

  const auto& rewards = Level().EarnedRewards();
  const auto coins = std::ranges::find(rewards, CurrencyType::Coin, &CurrencyAmount::GetCurrencyType);
  Tap("VictoryMenu/reward-info#" + std::to_string(coins - rewards.begin() + 1));
  EXPECT_THAT(Says("VictoryMenu/Popover"), HasSubstr("Coins"));
  EXPECT_GT(Bounds("VictoryMenu/Popover").min.y, Bounds("VictoryMenu/reward-info").max.y);
  hands.Tap({5, 5});
  EXPECT_FALSE(Shown("VictoryMenu/Popover"));
  Tap("Continue");
  EXPECT_EQ(Scenes::ActiveName(), kMainMenuScene);
}

TEST_F(HudTest, DefeatOffersWhatSuitsTheKindOfLevel) {
  Content::Instance().Provide("data/rush.yaml",
                              "{type: GoldRushLevelData, firstWinRewards: [{currencyType: Coin, amount: 30}]}");
  auto& goldRush = Content::LoadAsset<GoldRushLevelData>("rush");
  goldRush.SetSpriteData(Game().ReleasedChapters()[0]->Levels()[0]->SpriteData());
  const struct {
    BaseLevelData* level;
    bool restartsFromPause;
    const char* button;
    const char* caption;
  } cases[] = {
      {Game().ReleasedChapters()[0]->Levels()[0], true, "Restart", "NoRewards"},
      {nullptr, true, "Continue", "NoRewards"},
      {&goldRush, false, "Continue", "DoubledCaption"},
  };
  for (const auto& [level, restartsFromPause, button, caption] : cases) {
    StartLevel({.level = level});
    EXPECT_NE(Shown("StartWave"), Level().IsTutorial());
    Tap("Pause");
    EXPECT_EQ(Shown("PauseMenu/Restart"), restartsFromPause);
    Tap("Resume");
    StartNight();
    // Lost in the first night: the chapter levels have earned nothing by then, while the gold rush
    // pays even for a loss.
    LoseLevel();
    Frames();
    EXPECT_TRUE(Shown(button) && Shown(caption)) << button << caption;
    // With two booleans EXPECT_NE asks that exactly one is true, so both buttons or neither would
    // fail.
    EXPECT_NE(Shown("Restart"), Shown("Continue"));
    EXPECT_NE(Shown("NoRewards"), Shown("DoubledCaption"));
  }
}

TEST_F(HudTest, AnArrowHintHiddenOnItsWayGoesBack) {
  Entity& arrow = SpawnYaml("{position: [1, 2], ArrowHint: {moveToPosition: [0, 4], duration: 1}}");
  RunFor(1.5);
  // moveToPosition is a place and not an offset: y ends near 4, not near 6.
  EXPECT_NEAR(arrow.Position().y, 4, 0.2);
  arrow.Hide();
  Frames(3);
  EXPECT_EQ(arrow.Position(), Vec2(1, 2));
}

}  // namespace
}  // namespace bk
