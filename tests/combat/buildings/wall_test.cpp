/*
 * Puts a wall across a narrow passage and checks both sides of its job: enemies have to break it
 * down, while the hero and his troops walk through. Each test runs once for each map, with the
 * wall standing upright in one and lying flat in the other. Positions are measured along the map's
 * outward direction, so the same test code serves both.
 */
#include "combat/buildings/troop_building.h"
#include "combat/troops/player_unit.h"
#include "combat/troops/player_unit_spawner.h"
#include "engine/render/screen.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

/// A wall across the only way from `W` to the town.
struct Neck {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // or underscores.
  const char* name;
  const char* rows;
  /// From the wall towards the enemy.
  Vec2 outwards;
};

// In the first map the enemy comes from the left, hence -1 in x. In the second he comes from the
// lower rows, and as y grows upwards, that is -1 in y.
const Neck kNecks[] = {
    {"NorthSouth",
     R"(
      ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
      ~~~~~~~~~~~~~~~~~~~~~................~~~~~~~~~~~~~~
      ~~~~~~~~~~~~~~~~~~~~~.....b..........~~~~~~~~~~~~~~
      ~....................................~~~~~~~~~~~~~~
      ~.W..............|...................~~~~~~~~~~...~
      ~.W..............|..............kk...~~~~~~~~~~.Z.~
      ~....................................~~~~~~~~~~...~
      ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~)",
     {-1, 0}},
    {"EastWest",
     R"(
      ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
      ~......................~~~~~~~~~~~~~~~~~~...~
      ~......................~~~~~~~~~~~~~~~~~~.Z.~
      ~...b..............kk..~~~~~~~~~~~~~~~~~~...~
      ~......................~~~~~~~~~~~~~~~~~~~~~~
      ~......................~~~~~~~~~~~~~~~~~~~~~~
      ~......................~~~~~~~~~~~~~~~~~~~~~~
      ~~~~~~....~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
      ~~~~~~.--.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
      ~~~~~~....~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
      ~~~~~~....~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
      ~~~~~~....~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
      ~~~~~~....~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
      ~~~~~~....~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
      ~~~~~~....~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
      ~~~~~~.WW.~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
      ~~~~~~....~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
      ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~)",
     {0, -1}},
};

class Walls : public LevelFixture, public testing::WithParamInterface<Neck> {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    StartLevel({.rows = GetParam().rows});
    Build("wall");
  }

  // The direction has length 1, so distances are true ones. On the second map Outside(6) lies 6
  // below the wall and Outside(-2) lies 2 above it, inside the town.
  static Vec2 Outside(float distance) { return Spot("wall").Position() + GetParam().outwards * distance; }
  /// Negative inside the town.
  static float HowFarOut(const Component& unit) { return glm::dot(unit.Position() - Outside(0), GetParam().outwards); }
};

TEST_P(Walls, StopEnemiesUntilTheyHaveBrokenThrough) {
  const HealthSystem& wall = Spot("wall").SpawnedBuilding()->GetHealthSystem();
  StartNight();
  // The raider would rather be elsewhere, and the runners push from behind.
  std::vector<Ref<Enemy>> enemies;
  for (const char* kind : {"marcher", "raider", "brute", "runner", "runner"}) {
    // The number already spawned sets the place, so the five line up at 3, 3.6, 4.2, 4.8 and 5.4
    // from the wall, with the runners at the back.
    enemies.emplace_back(SpawnEnemy(kind, Outside(3 + 0.6F * static_cast<float>(enemies.size()))));
    // None of them may die, or the last check could no longer tell that each one got in.
    enemies.back()->Get<HealthSystem>().AddInvulnerabilitySource();
  }
  const auto isOutside = [](const Ref<Enemy>& enemy) { return HowFarOut(*enemy) > 0; };

  // Stops at whichever comes first, the fall of the wall or an enemy on the town's side. The next
  // line then fails if somebody slipped past while the wall still stood.
  ASSERT_TRUE(RunUntil([&] { return !wall.IsAlive() || !std::ranges::all_of(enemies, isOutside); }, 60));
  EXPECT_FALSE(wall.IsAlive());
  EXPECT_TRUE(RunUntil([&] { return std::ranges::none_of(enemies, isOutside); }, 15));
}

TEST_P(Walls, LetTheHeroAndTroopsThroughTheGate) {
  const auto& troops = As<Barrack>(&Build("barrack"))->SoldierSpawner().PlayerUnits();
  StartNight();

  // With every enemy of the night out, the troops hunt the one that waits beyond the wall.
  Enemy& bait = SpawnEnemy("marcher", Outside(6));
  bait.Get<HealthSystem>().AddInvulnerabilitySource();
  // Frozen for longer than the wait of 20 below, the bait can't come to the wall, so the troops
  // have to go out to it.
  bait.Freeze(100);
  // A full unit beyond the wall's middle, so that a soldier standing in the gate doesn't count as
  // through.
  const auto isOutside = [](const Ref<PlayerUnit>& troop) { return HowFarOut(*troop) > 1; };
  EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(troops, isOutside); }, 20));

  Hero().GetEntity().SetPosition(Outside(-2));
  const Vec2 thumb = Screen::Size() * Vec2(0.25F, 0.5F);
  // The finger goes down in the left half of the screen and is dragged along the outward
  // direction, which steers the hero from 2 inside straight at the wall.
  hands.Down(1, thumb);
  hands.Move(1, thumb + GetParam().outwards * 100.0F);
  EXPECT_TRUE(RunUntil([] { return HowFarOut(Hero()) > 1; }, 3));
}

INSTANTIATE_TEST_SUITE_P(, Walls, testing::ValuesIn(kNecks), [](const auto& neck) { return neck.param.name; });

}  // namespace
}  // namespace bk
