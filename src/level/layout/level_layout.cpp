/*
 * Builds the level in one pass when it is created, each step using what the last one left. The
 * ground comes first because the scatter reads its grid; marks come next, reserving their room and
 * yielding the spawn circles; then decor fills what is free, and the nights are turned into waves.
 */
#include "level/layout/level_layout.h"

#include "engine/content/register.h"
#include "engine/physics/blocked_cells.h"
#include "engine/render/tile_map.h"
#include "level/building/build_spot.h"
#include "level/scenery/level_outline_creator.h"
#include "level/scenery/prefab_brush_palette.h"
#include "level/waves/sub_wave_spawn_point.h"
#include "level/waves/wave_manager.h"

namespace bk {

REGISTER_TYPE(LevelLayout)

int LevelLayout::CreationOrder() const { return WaveManager::kOrder + 1; }

void LevelLayout::OnCreate() {
  LayGround();

  DecorScatter scatter(*_ground, *_decor, _seed);
  std::map<char, SubWaveSpawnPoint*> spawnPoints;
  for (const LevelMap::Mark& mark : _rows.Marks()) {
    const Vec2 position = PlaceOf(mark);
    Entity& placed = Place(mark, position);
    scatter.KeepClear(Rect::Around(position, mark.meaning.room));
    // An entry is added even when the mark has no build spot, which keeps the indices equal to
    // those of the marks, as Spot needs.
    if (BuildSpot* spot = _spots.emplace_back(placed.Find<BuildSpot>()))
      spot->SetTownHallLevelToBuild(mark.townHallLevel);
    if (LevelMap::IsSpawnCircle(mark.symbol)) spawnPoints[mark.symbol] = &placed.Get<SubWaveSpawnPoint>();
  }
  // The multimap sorts the rules by order, and rules of equal order keep the order of their names.
  std::multimap<int, const ScatterRule*> rules;
  for (const auto& [name, rule] : _scatter) rules.emplace(rule.order, &rule);
  for (const auto& [order, rule] : rules) scatter.Apply(*rule);

  std::vector<Wave> waves;
  for (const NightPlan& night : _nights) waves.push_back(night.MakeWave(spawnPoints));
  WaveManager::Instance().SetWaves(std::move(waves));
}

void LevelLayout::LayGround() {
  const TileGrid& grid = _rows.Grid();
  // The size is halved in whole numbers, so the corner falls on whole units: 9 by 6 cells give
  // (-4, -3).
  const Vec2 corner = Corner();
  _ground->GetEntity().SetPosition(corner);
  _ground->SetGrid(grid);
  AddBlockedCells(*_shore, {corner, corner + Vec2(grid.Size())}, [&grid](int column, int row) {
    return !grid.IsWalkable({column, row});
  });
  _bridges.BuildBridges(*_ground, *_decor);
  _outline->SetLevelOutlines();
}

Entity& LevelLayout::Place(const LevelMap::Mark& mark, Vec2 position) {
  if (!mark.meaning.palette) return mark.meaning.place.SpawnAt(position);
  // The seed comes from the mark's own position, so adding or moving another mark doesn't change
  // what is painted here.
  RandomStream random(static_cast<std::uint64_t>(mark.position.y * 7919 + mark.position.x) + _seed);
  return mark.meaning.palette->Paint(*_decor, position, random);
}

}  // namespace bk
