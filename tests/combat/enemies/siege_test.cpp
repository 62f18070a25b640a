/*
 * Sends walkers and troops through a narrow pass, closed by a wall or left open, on maps drawn as
 * text. Start lays the same field above and below the rows of the pass, and StartWithWall also
 * builds the wall before night falls. The town hall is made invulnerable and the hero finds no
 * targets, so neither can decide the outcome. Each test then waits for units to get across.
 */
#include "combat/buildings/town_hall.h"
#include "combat/troops/player_unit.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

/// Two fields and a pass between them, at x = -6.
class SiegeTest : public LevelFixture {
 protected:
  // This lies 1.5 to the right of the pass's middle, so a unit beyond it has come through and
  // isn't just standing in the opening.
  static constexpr float kBeyondThePass = -4.5F;

  void Start(const std::string& pass) {
    std::string field;
    // Each field is six equal rows with a barrier of three tiles across the middle. The rows of
    // the pass leave those columns open, so the only way across is there.
    for (int row = 0; row < 6; ++row) field += "~................~~~.............~~~~~~~~~~~~~~~~\n";
    StartLevel({.nights = {"Z: marcher + marcher after 900"}, .rows = field + pass + field});
    Level().SpawnedTownHall()->GetHealthSystem().AddInvulnerabilitySource();
    Hero().GetTargetFinder().SetTargetLayerMask({});
  }
  void StartWithWall() {
    Start(
        "~................................~~~~~~~~~~~~~~~~\n"
        "~.................|.......kk.....~~~~~~~~~~~~~.Z.\n"
        "~................................~~~~~~~~~~~~~~~~\n");
    wall = Build("wall").GetHealthSystem();
    RunFor(1);
    StartNight();
  }
  Enemy& SpawnUnkillable(const std::string& kind, Vec2 position) {
    Enemy& enemy = SpawnEnemy(kind, position);
    enemy.GetHealthSystem().AddInvulnerabilitySource();
    return enemy;
  }

  Ref<HealthSystem> wall;
};

TEST_F(SiegeTest, WalkersBreakAClosedWallAndMarchOn) {
  StartWithWall();
  Hero().GetEntity().SetPosition({7, -5});
  std::vector<Ref<Enemy>> walkers;
  for (const char* kind : {"marcher", "runner", "raider", "beast", "warlord"}) {
    // The size is read before the new walker is added, so the five start at heights -4, -2, 0, 2
    // and 4.
    walkers.emplace_back(SpawnUnkillable(kind, {-14, static_cast<float>(walkers.size()) * 2 - 4}));
  }
  // With this much health the wall outlasts five attackers for 15 s, so they can all be caught
  // still on the left and aiming at it.
  wall->SetBaseHealth(1e5);
  RunFor(15);
  EXPECT_FALSE(wall->IsFull());
  for (const Enemy* walker : walkers) {
    EXPECT_LT(walker->Position().x, -6) << walker->GetEntity().Name();
    EXPECT_EQ(walker->CurrentTarget(), wall) << walker->GetEntity().Name();
  }

  // One more hit now brings the wall down, and the walkers must then go on by themselves.
  wall->SetCurrentHealth(1);
  const auto isThrough = [](const Enemy* walker) { return walker->Position().x > kBeyondThePass; };
  EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(walkers, isThrough); }, 15));
}

TEST_F(SiegeTest, TroopsSallyThroughTheGate) {
  StartWithWall();
  const Enemy& besieger = SpawnUnkillable("marcher", {-16, 4});
  // The besieger can't walk, so the soldier has to cross the pass to get it in range.
  besieger.GetMoveable().ChangeMoveSpeed(0);
  PlayerUnit& soldier = Content::LoadTemplate<PlayerUnit>("troops/soldier").SpawnAt({-2, -3});
  soldier.HuntAnywhere();
  EXPECT_TRUE(RunUntil([&] { return soldier.HasTargetInRange(); }, 15));
}

TEST_F(SiegeTest, AHundredClearAGapOfTwoTiles) {
  Start(
      "~................................~~~~~~~~~~~~~~~~\n"
      "~.........................kk.....~~~~~~~~~~~~~.Z.\n");
  StartNight();
  Hero().GetEntity().SetPosition({7, -5});
  std::vector<Ref<Enemy>> crowd;
  for (int i = 0; i < 100; ++i) {
    // Every twentieth is a brute, which makes 5 brutes among 95 marchers. They start in a grid of
    // ten by ten, 0.9 apart.
    const char* kind = i % 20 == 0 ? "brute" : "marcher";
    crowd.emplace_back(SpawnUnkillable(kind, Vec2(-20, -4) + Vec2(i / 10, i % 10) * 0.9F));
  }
  // Those who are through make room, as they would by dying.
  const auto clearTheExit = [&] {
    std::erase_if(crowd, [](Enemy* enemy) {
      // IsDoomed is asked right after Destroy, which relies on the enemy staying readable until
      // the end of the call.
      if (enemy->Position().x > kBeyondThePass) enemy->GetEntity().Destroy();
      return enemy->IsDoomed();
    });
    return crowd.empty();
  };
  EXPECT_TRUE(RunUntil(clearTheExit, 45)) << crowd.size() << " are left";
}

}  // namespace
}  // namespace bk
