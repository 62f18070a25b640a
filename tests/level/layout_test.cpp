/*
 * Builds levels from rows of text and checks what comes of them: the places of spots and spawn
 * circles, the terrain, the walkable ground, the outline, the error that a faulty text gives and
 * the scattered decor.
 */
#include "engine/navigation/nav_grid.h"
#include "engine/render/tile_map.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "level/scenery/level_outline_creator.h"
#include "level/waves/sub_wave_spawn_point.h"
#include "support/level_fixture.h"

namespace bk {
namespace {

using LayoutTest = LevelFixture;

TEST_F(LayoutTest, TheRowsGiveSpotsRoadsShoresAndTheOutline) {
  // Sixteen columns by six rows of one unit, with the origin in the middle: column c, counted from
  // 0, begins at x = c - 8 and row r has its top at y = 3 - r. So the k's in columns 11 and 12 of
  // row 1 span x from 3 to 5, centre 4, and the hall's position is on their lower edge, y = 1.
  StartLevel({.nights = {"W: marcher"}, .rows = R"(
    ...~~...........
    ...~~..t2..kk...
    =W=BB==|======..
    =W=BB==|======..
    ...~~...........
    ...~~...........)"});
  EXPECT_EQ(Spot("town-hall").Position(), Vec2(4, 1));
  EXPECT_EQ(Spot("wall").Position(), Vec2(-0.5F, 0));
  EXPECT_EQ(World::FindFirst<SubWaveSpawnPoint>()->Position(), Vec2(-6.5F, 0));
  EXPECT_EQ(Spot("tower").TownHallLevelToBuild(), 2);
  EXPECT_EQ(World::FindFirst<TileMap>()->TerrainAt({-0.5F, 0.5F}), Terrain::Path);
  EXPECT_EQ(World::FindFirst<TileMap>()->TerrainAt({-0.5F, 1.5F}), Terrain::Ground);
  EXPECT_TRUE(NavGrid::Instance().IsWalkable({-4.5F, 0.5F}));
  EXPECT_FALSE(NavGrid::Instance().IsWalkable({-4.5F, 1.5F}));
  EXPECT_EQ(World::FindFirst<LevelOutlineCreator>()->Outline(), (Rect{{-25, -10}, {25, 10}}));
}

TEST_F(LayoutTest, AFaultInALevelFileIsNamed) {
  const struct {
    std::string rows;
    std::string night;
    std::string error;
  } cases[] = {
      {".W.kk.!", "W: marcher", "\"!\" in row 1, column 7 is not in the legend"},
      {".W.kk.2", "W: marcher", "follows no build spot"},
      {".W.kk.W", "W: marcher", "names a second spawn circle"},
      {".W.kk..", "E: marcher", "no spawn circle \"E\""},
      {".W.kk..", "W: 2 marchers", "marchers"},
      {".W.kk..", "W: 0 marcher", "names no enemies"},
      {".W.kk..", "W: marcher each 2", "unexpected \"each\""},
      {".W.kk..", "W after dark: marcher", "\"after\" needs seconds"},
      {".W.kk..", "", "can't be won"},
  };
  for (const auto& [rows, night, error] : cases) {
    const std::string name = fmt::format("levels/{}{}", rows, night);
    // fmt turns doubled braces into single ones, so a night becomes [{W: marcher}] and an empty
    // one [{}].
    Content::Instance().Provide(
        name + ".yaml",
        fmt::format("base: level/grass\nchildren: {{Level: {{LevelLayout: {{rows: '{}', nights: [{{{}}}]}}}}}}", rows,
                    night));
    EXPECT_THAT([&] { Content::Instance().BuildScene(name); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(error)));
  }
}

TEST_F(LayoutTest, ScatteredDecorIsTheSameEachTimeAndKeepsOffTheRoads) {
  const auto decor = [this] {
    Scenes::Load("levels/1-2");
    Frames(2);
    std::vector<Vec2> positions;
    for (const auto& thing : World::SceneRoots().FindChild("Decor")->Children()) {
      if (thing->Layer() != 0) positions.push_back(thing->Position());
    }
    return positions;
  };
  const std::vector<Vec2> first = decor();
  // Two empty lists would be equal too, so there has to be decor to compare.
  ASSERT_GT(first.size(), 20U);
  EXPECT_EQ(decor(), first);
  for (const Vec2 position : first) EXPECT_EQ(World::FindFirst<TileMap>()->TerrainAt(position), Terrain::Ground);
}

}  // namespace
}  // namespace bk
