/*
 * Checks that a night follows game time and not the number of frames, and that deaths, swapped
 * enemy kinds, the space bar and income generators have their due effect on it. The paced tests
 * run once for each Pace, with Play advancing the game in that pace's frames, double speed and
 * pauses. The plain tests after them use the fixture's usual pace.
 */
#include "combat/enemies/enemy_unit_data.h"
#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "level/hud/level_manager_ui.h"
#include "level/income_generator.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

using WavesTest = LevelFixture;

struct Pace {
  const char* name;
  double frameSeconds;
  bool doubleSpeed;
  bool pauses;
};

class PacedNightTest : public LevelFixture, public testing::WithParamInterface<Pace> {
 protected:
  /// Runs this much game time at the test's pace.
  void Play(double seconds) {
    const Pace& pace = GetParam();
    LevelManagerUI& hud = LevelManagerUI::Instance();
    // Play can run more than once in a test, so double speed is clicked only while the scale is
    // still 1.
    if (pace.doubleSpeed && Time::Scale() == 1) hud.OnClickDoubleSpeed();
    int frames = 0;
    for (const double end = Time::Now() + seconds; Time::Now() < end;) {
      Frames(1, pace.frameSeconds);
      // After every 37th frame the game is paused for ten frames of 0.2 seconds. Those two seconds
      // must not bring a spawn, a hit or the dawn any closer.
      if (!pace.pauses || ++frames % 37 != 0) continue;
      hud.OnClickPause();
      Frames(10, 0.2);
      hud.OnClickResume();
    }
  }

  // Double speed is a factor of 1.75, so a frame of 0.1 seconds covers 0.175 of game time.
  static double GameFrame() { return GetParam().frameSeconds * (GetParam().doubleSpeed ? 1.75 : 1); }
};

TEST_P(PacedNightTest, EverySpawnAndTheDawnComeOnTime) {
  // The runners' delay counts from the start of their group at 2 and not from the last marcher: 2
  // + 4.5 = 6.5, then one every 0.05 up to 6.7. In long frames several fall due at once, and none
  // may be dropped.
  StartLevel({.nights = {"Z after 2: 3 marcher every 2 + 5 runner after 4.5 every 0.05", "Z: marcher"}});
  std::vector<double> spawnTimes;
  const double start = Time::Now();
  Waves().OnEnemySpawned.Subscribe(&Level(), [&] { spawnTimes.push_back(Time::Now() - start); });
  StartNight();
  Play(6.5);
  EXPECT_THAT(spawnTimes, Pointwise(DoubleNear(GameFrame() + 1e-4), {2.0, 4.0, 6.0, 6.5, 6.55, 6.6, 6.65, 6.7}));
  EXPECT_TRUE(Waves().AllEnemiesSpawned());

  for (Enemy* enemy : World::FindAll<Enemy>()) Kill(enemy->Get<HealthSystem>());
  const double lastDeath = Time::Now();
  // Stays 0 if the night is never won, which fails the check below.
  double dawn = 0;
  Waves().OnWaveWon.Subscribe(&Level(), [&] { dawn = Time::Now(); });
  Play(3);
  EXPECT_NEAR(dawn - lastDeath, 1, GameFrame() + 1e-4);
  EXPECT_FALSE(Waves().WaveTransitionInProgress());
}

TEST_P(PacedNightTest, NoHitIsLost) {
  StartLevel();
  Building& tower = Build("tower");
  StartNight();
  // The same siege, first at the usual pace: a brute beats on the tower while tower and town hall shoot at it.
  const auto siege = [&](const std::function<void()>& play) {
    tower.GetHealthSystem().SetBaseHealth(1e5F);
    HealthSystem& brute = SpawnEnemy("brute", tower.Position() + Vec2(0, -1)).Get<HealthSystem>();
    brute.SetBaseHealth(1e5F);
    // The handlers write to these locals by reference, so neither may run after siege has
    // returned.
    int dealt = 0;
    int taken = 0;
    brute.OnDamageTaken.Subscribe(&brute, [&] { ++taken; });
    tower.GetHealthSystem().OnDamageTaken.Subscribe(&brute, [&] { ++dealt; });
    play();
    // Copied before the kill, so that the killing blow can't change the result.
    const std::pair hits(dealt, taken);
    Kill(brute);
    RunFor(2);
    return hits;
  };
  Hero().GetEntity().SetPosition({12, -6});
  const auto [usuallyDealt, usuallyTaken] = siege([this] { RunFor(30); });
  const auto [dealt, taken] = siege([this] { Play(30); });
  // Without these floors two sieges with no hits at all would agree and pass.
  ASSERT_GT(usuallyDealt, 8);
  ASSERT_GT(usuallyTaken, 20);
  EXPECT_NEAR(dealt, usuallyDealt, 1);
  EXPECT_NEAR(taken, usuallyTaken, 2);
}

INSTANTIATE_TEST_SUITE_P(, PacedNightTest,
                         testing::Values(Pace{"Paused", 1.0 / 60, false, true}, Pace{"Double", 1.0 / 60, true, false},
                                         Pace{"TenFrames", 0.1, false, false}, Pace{"DoubleAtTen", 0.1, true, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(WavesTest, ASummonedEnemyHasToDieTooAndEachDeathCountsOnce) {
  StartLevel();
  StartNight();
  HealthSystem& marcher = World::FindFirst<Enemy>()->Get<HealthSystem>();
  Enemy& summoned = SpawnEnemy("skeleton", marcher.Position());
  Kill(marcher);
  // Healed and killed again, the marcher dies twice. The second death must not stand in for the
  // skeleton's.
  marcher.HealFully();
  Kill(marcher);
  RunFor(2);
  EXPECT_TRUE(Waves().WaveInProgress());

  Kill(summoned.Get<HealthSystem>());
  RunFor(0.5);
  // Arrives within the second between the last death and the dawn. The index must still end at 1,
  // for a night won once.
  Kill(SpawnEnemy("skeleton", {10, -5}).Get<HealthSystem>());
  RunFor(3);
  EXPECT_EQ(Waves().CurrentWaveIndex(), 1);
}

TEST_F(WavesTest, AReplacedKindIsTheOneThatSpawns) {
  StartLevel();
  auto& runner = Content::LoadAsset<EnemyUnitData>("enemies/runner");
  Waves().CurrentWave().SubWaves().front()->UnitBatches().front().SetEnemyUnitData(runner);
  StartNight();
  EXPECT_EQ(World::FindFirst<Enemy>()->GetEntity().Name(), runner.Prefab().Root().Name());
}

TEST_F(WavesTest, TheSpaceBarWinsNightsInTheDevelopmentBuildOnly) {
  StartLevel();
  // Pressed by day, before there is a night to win; the 1.1 seconds below outlast the one-second
  // wait for dawn.
  hands.Press(Key::Space);
  StartNight();
  RunFor(1.1);
#ifdef BK_DEVELOPMENT
  EXPECT_THAT(log.Lines(), testing::Contains("Instant win wave: True"));
  EXPECT_EQ(Waves().CurrentWaveIndex(), 1);
#else
  EXPECT_EQ(Waves().CurrentWaveIndex(), 0);
#endif
}

TEST_F(WavesTest, AnIncomeGeneratorIsForecastOnlyBeforeTheNightThatItPays) {
  StartLevel({.money = 0});
  Entity& generator = SpawnYaml("IncomeGenerator: {income: 100, nightsToSurvive: 2}");
  SpawnYaml("IncomeGenerator: {income: 1000}");
  Frames();
  EXPECT_EQ(Level().Income(), 1000);
  StartNight();
  WinNight();
  EXPECT_EQ(Level().Income(), 1100);
  // The steady generator pays 1000 on the first night. The second adds 1000 + 100, and 1003 + 1100
  // = 2103; the remaining 3 and 4 coins don't come from the generators.
  EXPECT_EQ(Level().Money(), 1003);
  StartNight();
  WinNight();
  EXPECT_EQ(Level().Money(), 2107);
  generator.Hide();
  EXPECT_EQ(Level().Income(), 1000);
}

}  // namespace
}  // namespace bk
