/*
 * Plays a short battle in fresh launches and compares how each ends, as lists of text. Play sets
 * the seed, launches, drags the joystick while a horde steps, then returns what Describe reads
 * from the scene. Equal seeds must give equal lists, drawn or not.
 */
#include <fmt/format.h>

#include "combat/hero/player.h"
#include "common/horde.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "support/game_fixture.h"

namespace bk {
namespace {

class ReplayTest : public GameFixture {
 protected:
  enum class Drawing { Off, On };

  /// Rides the hero about in a small horde, and gives the exact state that this ends in.
  std::vector<std::string> Play(std::uint64_t seed, Drawing drawing) {
    options.seed = seed;
    // Each run gets a folder of its own, so nothing that an earlier run saved can change a later
    // one.
    options.platform.dataDirectory = folder / std::to_string(++_runs);
    Launch();
    Horde horde(*game, 60);
    Hands thumb([&] {
      horde.Step();
      if (drawing == Drawing::On) Renderer::Instance().BuildFrame();
    });

    const Vec2 post = World::FindFirst<Player>()->Position();
    const Vec2 joystick = Sight::Find("Joystick")->Position();
    for (const Vec2 push : {Vec2(80, 0), Vec2(-40, -60), Vec2(0, 80)}) {
      horde.FellBuilding();
      thumb.Drag(joystick, joystick + push, 100);
      if (drawing == Drawing::On) game->Draw();
    }
    // If the hero stood still or nobody died, equal end states would prove little.
    EXPECT_GT(Distance(World::FindFirst<Player>()->Position(), post), 1);
    EXPECT_GT(horde.TakeCensus().deaths, 0);
    return Describe();
  }

 private:
  static std::vector<std::string> Describe() {
    // This draw goes into the comparison too, as entities can agree while the random sequences
    // have parted.
    std::vector<std::string> lines{fmt::format("the next throw is {}", Random::Range(0, 1))};
    World::SceneRoots().ForEachInTree(
        [&lines](const Entity& entity) {
          const auto* health = entity.Find<HealthSystem>();
          // fmt writes a float so that it reads back exactly, so equal lines mean equal positions,
          // not close ones.
          lines.push_back(fmt::format("{} at {}, {} with {}", entity.Path(), entity.Position().x, entity.Position().y,
                                      health ? health->CurrentHealth() : 0));
        },
        Hidden::Skip);
    return lines;
  }

  int _runs = 0;
};

TEST_F(ReplayTest, TheSameSeedAndTouchesGiveTheSameBattleWithAndWithoutDrawing) {
  const std::vector<std::string> first = Play(7, Drawing::Off);
  EXPECT_THAT(Play(7, Drawing::Off), testing::ContainerEq(first));
  EXPECT_THAT(Play(7, Drawing::On), testing::ContainerEq(first));
  EXPECT_NE(Play(8, Drawing::Off), first);
}

}  // namespace
}  // namespace bk
