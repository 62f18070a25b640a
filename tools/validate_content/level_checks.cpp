#include "engine/content/content.h"
#include "level/building/build_spot.h"
#include "level/layout/level_layout.h"
#include "level/level_manager.h"
#include "platform/log.h"
#include "validate_content/checks.h"

namespace bk {
namespace {

using Cell = glm::ivec2;

bool IsTownHall(const LevelMap::Mark& mark) {
  const BuildSpot* spot = mark.meaning.place ? mark.meaning.place->Find<BuildSpot>() : nullptr;
  return spot && spot->IsBuildingTownHall();
}

/// A grid on which all that can be walked to from `start` is ground, and the rest surround.
TileGrid ReachableFrom(const TileGrid& grid, Cell start) {
  TileGrid reached(grid.Size());
  for (std::vector<Cell> open{start}; !open.empty();) {
    const Cell cell = open.back();
    open.pop_back();
    if (!grid.IsWalkable(cell) || reached.IsWalkable(cell)) continue;
    reached.Set(cell, Terrain::Ground);
    for (const Cell step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)}) open.push_back(cell + step);
  }
  return reached;
}

void CheckLevel(const std::string& name) {
  const auto scene = Content::Instance().BuildScene(name);
  const auto fault = [&name](std::string_view problem) { Log::Error("content/{}.yaml: {}", name, problem); };
  const LevelLayout& layout = *scene->FindInChildren<LevelLayout>();
  const LevelMap& map = layout.Map();
  if (std::ranges::count_if(map.Marks(), IsTownHall) != 1) return fault("it needs exactly one town hall");
  if (layout.Nights().empty()) fault("it has no nights");

  const TileGrid mainland = ReachableFrom(map.Grid(), std::ranges::find_if(map.Marks(), IsTownHall)->position);
  for (const LevelMap::Mark& mark : map.Marks()) {
    if (!LevelMap::IsSpawnCircle(mark.symbol) || mainland.IsWalkable(mark.position)) continue;
    for (const NightPlan& night : layout.Nights()) {
      if (night.SendsWalkersFrom(mark.symbol)) fault(fmt::format("no way leads from {} to the town hall", mark.symbol));
    }
  }

  const LevelManager& level = *scene->FindInChildren<LevelManager>();
  const std::vector<int>& draws = level.WaveIndexesToDrawPerks();
  if (std::ranges::adjacent_find(draws, std::greater_equal()) != draws.end() ||
      (!draws.empty() && draws.back() >= std::ssize(layout.Nights()))) {
    fault("its perk draws must ascend, and come before the last night");
  }
  if (const auto& pay = level.GoldRushWaveMoneys(); !pay.empty() && pay.size() + 1 < layout.Nights().size()) {
    fault("goldRushWaveMoneys has no pay for some nights");
  }
}

const Check kEveryLevelCanBePlayed([] {
  for (const std::string& level : Content::Instance().List("levels", ".yaml")) {
    Attempt([&] { CheckLevel("levels/" + level); });
  }
});

}  // namespace
}  // namespace bk
