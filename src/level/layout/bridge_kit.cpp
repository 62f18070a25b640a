/*
 * Picks a direction for each bridge cell by itself, then spawns its deck, rails and posts under
 * the given parent. The grid is only read, so cells don't depend on the order they are visited in.
 */
#include "level/layout/bridge_kit.h"

#include "engine/render/tile_map.h"

namespace bk {
namespace {

using Cell = glm::ivec2;

bool LeadsToLand(const TileGrid& grid, Cell cell, Cell step) {
  while (grid.At(cell) == Terrain::Bridge) cell += step;
  return grid.IsLand(cell);
}

}  // namespace

void BridgeKit::BuildBridges(const TileMap& ground, Entity& parent) const {
  const TileGrid& grid = ground.Grid();
  for (const Cell cell : grid.Cells()) {
    if (grid.At(cell) != Terrain::Bridge) continue;
    // Land has to be reached over bridge cells both ways; a cell where either way fails counts as
    // north-south.
    const bool eastWest = LeadsToLand(grid, cell, {1, 0}) && LeadsToLand(grid, cell, {-1, 0});
    const Cell along = eastWest ? Cell(1, 0) : Cell(0, 1);
    const Cell across(along.y, along.x);
    (eastWest ? deckEastWest : deckNorthSouth).Spawn({&parent, ground.CellCenter(cell)});

    for (const Cell side : {across, -across}) {
      // A walkable neighbour, such as the other lane of a wide bridge, leaves this side open.
      if (grid.IsWalkable(cell + side)) continue;
      // For a centre at (3.5, 2.5) and side (0, 1) the rail stands at (3.5, 3), and its possible
      // posts at (3, 3) and (4, 3).
      const Vec2 edge = ground.CellCenter(cell) + Vec2(side) / 2.0F;
      (eastWest ? railEastWest : railNorthSouth).Spawn({&parent, edge});
      for (const Cell end : {along, -along}) {
        if (grid.At(cell + end) != Terrain::Bridge) post.Spawn({&parent, edge + Vec2(end) / 2.0F});
      }
    }
  }
}

}  // namespace bk
