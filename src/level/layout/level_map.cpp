/*
 * Reads a level's text into a grid of terrain and a list of marks. Rows gives access to the
 * characters by cell and works out the ground beneath a mark from its surroundings; FromContent
 * walks the cells, looks each mark up in the legend and reports bad ones by row and column. The
 * legend is taken from the LevelLayout that holds the map, so it has to be read before the rows.
 */
#include "level/layout/level_map.h"

#include <fmt/format.h>

#include <cctype>
#include <sstream>

#include "engine/content/binder.h"
#include "engine/content/node.h"
#include "level/layout/level_layout.h"

namespace bk {
namespace {

using Cell = glm::ivec2;

/// The legend's entry for every spawn circle without one of its own, on land and in the surround.
constexpr const char* kLandSpawn = "spawn";
constexpr const char* kAirSpawn = "air-spawn";

/// The characters by cell, with row 0 at the bottom.
class Rows {
 public:
  explicit Rows(const std::string& text) {
    std::istringstream lines(text);
    // Each line goes in front of those before it, which makes the last line of the text row 0.
    for (std::string line; std::getline(lines, line);) _rows.insert(_rows.begin(), line);
    // The widest row sets the width; At fills shorter ones up with spaces.
    for (const std::string& row : _rows) _size = glm::max(_size, Cell(row.size(), _rows.size()));
  }

  Cell Size() const { return _size; }
  char At(Cell cell) const {
    const bool written = cell.y >= 0 && cell.y < _size.y && cell.x >= 0 && cell.x < std::ssize(_rows[cell.y]);
    return written ? _rows[cell.y][cell.x] : ' ';
  }

  /// The last cell of the run of the same character that starts at `cell`.
  Cell EndOfRun(Cell cell, Cell step) const {
    while (At(cell + step) == At(cell)) cell += step;
    return cell;
  }

  /// What lies under a mark. A road, a square or the surround runs through one that it has on two opposite sides;
  /// any other stands on plain ground.
  Terrain TerrainUnder(Cell cell) const {
    if (const auto written = TerrainOf(At(cell))) return *written;
    const auto between = [&](Cell step) {
      const Terrain ahead = NextTerrain(cell, step);
      return ahead == NextTerrain(cell, -step) ? ahead : Terrain::Ground;
    };
    const Terrain across = between({1, 0});
    const Terrain along = between({0, 1});
    // Paving needs only one of the two directions, and a square wins over a road: a mark with road
    // to its left and right and grass above stands on road.
    for (const Terrain paving : {Terrain::Plaza, Terrain::Path}) {
      if (across == paving || along == paving) return paving;
    }
    // The surround has to lie on all four sides, or the mark would be taken for one on land.
    return across == along && across == Terrain::Surround ? across : Terrain::Ground;
  }

 private:
  // Neighbouring marks and digits have no terrain of their own and are stepped over until a
  // written one turns up.
  Terrain NextTerrain(Cell cell, Cell step) const {
    while (!TerrainOf(At(cell))) cell += step;
    const Terrain next = *TerrainOf(At(cell));
    // A bridge counts as road, so a mark between a bridge and a road still gets road under it.
    return next == Terrain::Bridge ? Terrain::Path : next;
  }

  std::vector<std::string> _rows;
  Cell _size{0};
};

const MarkMeaning* FindMeaning(const LevelMap::Legend& legend, char symbol, Terrain terrain) {
  auto found = legend.find({symbol});
  if (found == legend.end() && LevelMap::IsSpawnCircle(symbol)) {
    // Reached only when the circle has no entry under its own symbol.
    found = legend.find(terrain == Terrain::Surround ? kAirSpawn : kLandSpawn);
  }
  return found == legend.end() ? nullptr : &found->second;
}

}  // namespace

LevelMap LevelMap::FromContent(const Node& node, Binder& binder) {
  const Legend& legend = binder.Holder()->Get<LevelLayout>().GetLegend();
  const Rows rows(node.Text());
  LevelMap map;
  map._grid = TileGrid(rows.Size());

  // Top row first and left to right, so marks are listed in the order they are read in the text.
  for (int y = rows.Size().y - 1; y >= 0; --y) {
    for (int x = 0; x < rows.Size().x; ++x) {
      const Cell cell(x, y);
      const char symbol = rows.At(cell);
      const auto fail = [&](std::string_view problem) {
        node.Fail(fmt::format("\"{}\" in row {}, column {} {}", symbol, rows.Size().y - y, x + 1, problem));
      };
      map._grid.Set(cell, rows.TerrainUnder(cell));
      if (TerrainOf(symbol)) continue;
      // A digit belongs to the mark on its left, which reads it below; it makes no mark itself.
      if (std::isdigit(symbol) != 0) {
        if (TerrainOf(rows.At(cell - Cell(1, 0)))) fail("follows no build spot");
        continue;
      }

      const MarkMeaning* meaning = FindMeaning(legend, symbol, map._grid.At(cell));
      if (!meaning) fail("is not in the legend");
      Cell last = cell;
      if (meaning->joins) {
        // Equal symbols that join make one mark, added at the upper left cell. A cell with the
        // same symbol to its left or above is part of one already seen.
        if (rows.At(cell - Cell(1, 0)) == symbol || rows.At(cell + Cell(0, 1)) == symbol) continue;
        last = {rows.EndOfRun(cell, {1, 0}).x, rows.EndOfRun(cell, {0, -1}).y};
      }
      if (IsSpawnCircle(symbol) && map.HasMark(symbol)) fail("names a second spawn circle");
      const char after = rows.At({last.x + 1, y});
      // The middle of the block: cells (2, 5) to (3, 4) give (3, 5), and a single cell (2, 5)
      // gives (2.5, 5.5). A mark without a digit after it gets town hall level 1.
      map._marks.push_back({symbol, Vec2(cell + last) / 2.0F + 0.5F + meaning->offset,
                            std::isdigit(after) != 0 ? after - '0' : 1, *meaning});
    }
  }
  return map;
}

bool LevelMap::HasMark(char symbol) const { return std::ranges::count(_marks, symbol, &Mark::symbol) > 0; }

}  // namespace bk
