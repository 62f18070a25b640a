/*
 * Plays the first level's tutorial from boot and checks that it neither blocks the game nor loses
 * its place when the player acts early, late or at random. A step counts as open while its speech
 * shows; Hear waits for it, checks its name and taps it away, and PlayFirstDay and PlayNight chain
 * such steps into the usual course. The last test swaps the script for seeded random taps.
 */
#include "combat/buildings/building_data.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/control.h"
#include "level/camera/camera_controller.h"
#include "powers/perks/perk_manager.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

/// The real first level, as a new player meets it.
class TutorialTest : public LevelFixture {
 protected:
  void SetUp() override {
    Boot();
    Frames(2);
  }

  // The speech is a child of its step, so its parent's name tells which step is open. Null when no
  // speech shows.
  static Entity* OpenStep() {
    Entity* speech = Sight::Find("Tutorial/Speech");
    return speech ? speech->Parent() : nullptr;
  }
  static std::vector<BuildSpot*> Spots(std::string_view kind) {
    std::vector<BuildSpot*> spots = World::FindAll<BuildSpot>();
    std::erase_if(spots, [kind](const BuildSpot* spot) { return spot->GetBuildingData().AssetName() != kind; });
    return spots;
  }

  /// Waits for the step and dismisses it.
  void Hear(const std::string& step) {
    // Open isn't enough: the step must also be reachable by a tap. A failed ASSERT leaves only
    // this helper, and the calling test carries on.
    ASSERT_TRUE(RunUntil([] { return OpenStep() && Sight::Reach(*OpenStep()); }, 3)) << "no " << step;
    ASSERT_EQ(OpenStep()->Name(), step);
    Tap(step);
    Frames();
  }
  void PlayFirstDay() {
    Hear("LoreIntroductionStep");
    Hear("BuildTownHallStep");
    Build("town-hall");
    Hear("TownHallBuiltStep");
  }
  void PlayNight(const std::string& step) {
    Tap("StartWave");
    Hear(step);
    WinNight();
  }
};

TEST_F(TutorialTest, ANightsStepHaltsTheGameAndOutlastsAHastyTap) {
  PlayFirstDay();
  Tap("StartWave");
  ASSERT_TRUE(RunUntil([] { return OpenStep() != nullptr; }));
  // Tapped the moment the step appears, without Hear's wait until it can be reached.
  hands.Tap(Screen::Size() / 2.0F);
  EXPECT_TRUE(OpenStep());
  EXPECT_EQ(Time::Scale(), 0);
  Hear("AutoAttackAndJoystickStep");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialTest, HousesBuiltAheadOfTheirStepStillCount) {
  PlayFirstDay();
  for (BuildSpot* house : {Spots("house")[0], Spots("house")[1]}) house->Buy(0);
  PlayNight("AutoAttackAndJoystickStep");
  Hear("NightWonBuildHousesStep");
  EXPECT_EQ(Level().Money(), 4);
  EXPECT_FALSE(Shown("House1Hint") || Shown("House2Hint") || Shown("StartWave"));
  Hear("HousesBuiltStep");
  EXPECT_TRUE(Shown("StartWave"));
}

TEST_F(TutorialTest, APlayerWhoCanNoLongerPayGoesOnAndHearsTheStepOnAnotherDay) {
  PlayFirstDay();
  PlayNight("AutoAttackAndJoystickStep");
  Hear("NightWonBuildHousesStep");
  Spots("house")[0]->Buy(0);
  RunFor(1);
  EXPECT_FALSE(Shown("StartWave") || OpenStep());
  // With one house still to build and no coins, the start button has to come back, or the tap on
  // it in PlayNight would find nothing.
  Level().SetMoney(0);
  Frames(2);

  // Built so late that its step falls due in the night.
  Spots("house")[1]->Buy(0);
  PlayNight("SpecialAttackStep");
  // Gathers names until a second passes without an open step. Their order is left free.
  std::vector<std::string> heard;
  while (RunUntil([] { return OpenStep() != nullptr; }, 1)) Hear(heard.emplace_back(OpenStep()->Name()));
  EXPECT_THAT(heard, testing::UnorderedElementsAre("HousesBuiltStep", "UpgradeTownHallToLevel2Step"));
}

TEST_F(TutorialTest, AReplayIsAnOrdinaryLevel) {
  // With the reached index past the first level, entering it again is a replay.
  Game().SetLevelReachedIndex(1);
  EnterLevel(0, 0);
  RunFor(1);
  EXPECT_FALSE(OpenStep());
  EXPECT_TRUE(Shown("Pause") && Shown("DoubleSpeed"));
  Build("town-hall");
  EXPECT_TRUE(Shown("StartWave"));
  for (const auto& rarity : PerkManager::Instance().Rarities()) {
    for (const auto& perk : rarity.PerkDatas()) EXPECT_EQ(std::ranges::count(rarity.PerkDatas(), perk), 1);
  }
}

/// Taps at random, with a taste for buying, and takes the start button only now and then.
class RandomTapperTest : public TutorialTest, public testing::WithParamInterface<int> {
 protected:
  // One roll picks the branch, and the thresholds overlap on purpose. A roll of 0.45 taps the buy
  // button if it shows, and otherwise some reachable control. Spots are tried only while no buy
  // button shows, because rolls under 0.4 would go to that button first.
  void TapSomething() {
    const float roll = _random.Range(0.0F, 1.0F);
    if (Entity* buy = Sight::Find("BuildingMenu/Buy"); buy && roll < 0.5F) {
      TryTap(*buy);
    } else if (roll < 0.4F) {
      const BuildSpot& spot = *Any(World::FindAll<BuildSpot>());
      CameraController::Instance().SetPositionWithinBounds(spot.Position());
      TryTap(spot.GetEntity());
    } else if (const auto controls = Sight::ReachableControls(); roll < 0.8F && !controls.empty()) {
      Entity& control = Any(controls)->GetEntity();
      // Even seeds start the night whenever the button is picked, odd seeds about one time in ten,
      // which gives them longer days.
      if (control.Name() != "StartWave" || GetParam() % 2 == 0 || _random.Range(0.0F, 1.0F) < 0.1F) TryTap(control);
    } else {
      hands.Tap(Screen::Size() * Vec2{_random.Range(0.0F, 1.0F), _random.Range(0.0F, 1.0F)});
    }
    Frames(1, _random.Range(0.01F, 0.2F));
  }

 private:
  template <class T>
  T* Any(const std::vector<T*>& list) {
    // The list must not be empty, or this is a modulo by zero. With four entries a draw of 0.6135
    // becomes 613, and 613 % 4 picks index 1.
    return list[static_cast<std::size_t>(_random.Range(0.0F, 1.0F) * 1000) % list.size()];
  }
  void TryTap(Entity& entity) {
    if (const auto point = Sight::Reach(entity)) hands.Tap(*point);
  }

  // Choices, tap positions and frame lengths all draw on this one stream, so the same seed repeats
  // the same draws.
  RandomStream _random{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RandomTapperTest, NoOrderOfTapsLeavesThePlayerWithoutANextNight) {
  for (int night = 0; !Level().IsOver(); ++night) {
    ASSERT_EQ(Waves().CurrentWaveIndex(), night);
    for (int taps = 0; !Waves().WaveInProgress(); ++taps) {
      ASSERT_LT(taps, 2000) << "stuck on day " << night + 1 << " with " << Level().Money() << " coins";
      TapSomething();
    }
    for (int taps = 0; Waves().WaveTransitionInProgress() || OpenStep(); ++taps) {
      ASSERT_LT(taps, 200) << "stuck in night " << night + 1;
      TapSomething();
    }
    WinNight();
  }
  EXPECT_TRUE(Game().IsLevelTutorialCompleted());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTapperTest, testing::Range(0, 12));

}  // namespace
}  // namespace bk
