/*
 * Checks that each level can be played from its map and numbers alone. A flood fill from the town
 * hall finds the ground joined to it, and the build spots and the marks that send walkers must lie
 * on that ground. The town hall is counted first, because the fill and the price check both start
 * from it.
 */
#include "combat/buildings/building_data.h"
#include "engine/content/content.h"
#include "level/building/build_spot.h"
#include "level/layout/level_layout.h"
#include "level/level_manager.h"
#include "validate_content/checks.h"
#include "validate_content/level_file.h"

namespace bk {
namespace {

using Cell = glm::ivec2;

bool IsTownHall(const LevelMap::Mark& mark) {
  const BuildSpot* spot = SpotOf(mark);
  return spot && spot->IsBuildingTownHall();
}

/// A grid on which all that can be walked to from `start` is ground, and the rest surround.
TileGrid ReachableFrom(const TileGrid& grid, Cell start) {
  // A walkable cell in this grid counts as visited, so the fill relies on a new grid having none.
  TileGrid reached(grid.Size());
  for (std::vector<Cell> open{start}; !open.empty();) {
    const Cell cell = open.back();
    open.pop_back();
    // Turning down visited cells is what ends the loop. Neighbours are pushed unchecked, even past
    // the map's edge, so `IsWalkable` has to refuse those too.
    if (!grid.IsWalkable(cell) || reached.IsWalkable(cell)) continue;
    reached.Set(cell, Terrain::Ground);
    for (const Cell step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) open.push_back(cell + step);
  }
  return reached;
}

void CheckLevel(const std::string& name) {
  const LevelFile level(name);
  const LevelLayout& layout = level.Layout();
  const LevelMap& map = layout.Map();
  if (std::ranges::count_if(map.Marks(), IsTownHall) != 1) return level.Fault("it needs exactly one town hall");
  if (layout.Nights().empty()) level.Fault("it has no nights");

  const LevelMap::Mark& hall = *std::ranges::find_if(map.Marks(), IsTownHall);
  const TileGrid mainland = ReachableFrom(map.Grid(), hall.position);
  for (const LevelMap::Mark& mark : map.Marks()) {
    if (mainland.IsWalkable(mark.position)) continue;
    if (SpotOf(mark)) level.Fault(fmt::format("no way leads to a spot \"{}\"", mark.symbol));
    for (const NightPlan& night : layout.Nights()) {
      if (night.SendsWalkersFrom(mark.symbol))
        level.Fault(fmt::format("no way leads from {} to the town hall", mark.symbol));
    }
  }

  if (level.Manager().Money() < SpotOf(hall)->GetBuildingData().BaseBuildCosts().front()) {
    level.Fault("its money doesn't buy the town hall");
  }
  const std::vector<int>& draws = level.Manager().WaveIndexesToDrawPerks();
  // Finds a neighbouring pair that doesn't rise, so 2, 5, 5 is a fault. With 10 nights the last
  // entry may be 9 at most.
  if (std::ranges::adjacent_find(draws, std::greater_equal()) != draws.end() ||
      (!draws.empty() && draws.back() >= std::ssize(layout.Nights()))) {
    level.Fault("its perk draws must ascend, and come before the last night");
  }
}

const Check kEveryLevelCanBePlayed([] {
  for (const std::string& level : Content::Instance().List("levels", ".yaml")) {
    Attempt([&] { CheckLevel("levels/" + level); });
  }
});

}  // namespace
}  // namespace bk
