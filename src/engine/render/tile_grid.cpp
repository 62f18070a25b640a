/*
 * Reads a grid of terrains from rows of characters and answers questions about its cells.
 * FromContent gathers the rows and the optional legend, sizes the grid to fit them, then looks up
 * a terrain for each character. Text runs from the top down while cells count from the bottom up,
 * so the rows are flipped on the way in.
 */
#include "engine/render/tile_grid.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

#include "engine/content/codec.h"

namespace bk {
namespace {

struct Written {
  // Kept as a node, since it may be text or a list, and so that errors can point at it.
  Node rows;
  std::map<std::string, Terrain> legend;

  AUTHORED_RECORD(Written, rows, legend)
};

std::vector<std::string> ReadRows(const Node& node) {
  std::vector<std::string> rows;
  if (node.IsScalar()) {
    std::istringstream lines(node.Text());
    // A line break at the end of the block adds no row, but a blank line within it does.
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
  } else {
    for (const Node& row : node.Items()) rows.push_back(row.Text());
  }
  return rows;
}

}  // namespace

std::optional<Terrain> TerrainOf(char symbol) {
  switch (symbol) {
    case '~':
    case ' ':
      return Terrain::Surround;
    case '.':
      return Terrain::Ground;
    case '=':
      return Terrain::Path;
    case '#':
      return Terrain::Plaza;
    case 'B':
      return Terrain::Bridge;
    default:
      return std::nullopt;
  }
}

TileGrid TileGrid::FromContent(const Node& node, Binder& binder) {
  Written written;
  ReadFields(node, written, binder);
  const std::vector<std::string> rows = ReadRows(written.rows);

  glm::ivec2 size(0);
  // The longest row sets the width. Cells to the right of shorter rows stay surround, the value
  // that a new grid is filled with.
  for (const std::string& row : rows) size = glm::max(size, glm::ivec2(row.size(), rows.size()));
  TileGrid grid(size);
  for (int row = 0; row < size.y; ++row) {
    for (int x = 0; x < std::ssize(rows[row]); ++x) {
      const char symbol = rows[row][x];
      // The content's own legend wins over the standard one. Its keys must be one character long
      // to match.
      const auto own = written.legend.find({symbol});
      const std::optional<Terrain> terrain = own == written.legend.end() ? TerrainOf(symbol) : own->second;
      if (!terrain) {
        written.rows.Fail(fmt::format("\"{}\" in row {}, column {} is not in the legend", symbol, row + 1, x + 1));
      }
      // With three rows, row 0 goes to y = 2 and row 2 to y = 0.
      grid.Set({x, size.y - 1 - row}, *terrain);
    }
  }
  return grid;
}

std::vector<glm::ivec2> TileGrid::Cells(int margin) const {
  std::vector<glm::ivec2> cells;
  for (int y = -margin; y < _size.y + margin; ++y) {
    for (int x = -margin; x < _size.x + margin; ++x) cells.emplace_back(x, y);
  }
  return cells;
}

Rect TileGrid::UsedBounds() const {
  // Starts inside out, so that the first walkable cell sets both corners: (2, 1) alone gives (2,
  // 1) to (3, 2). If it stays so, nothing was found.
  Rect bounds{Vec2(_size), Vec2(0)};
  for (int y = 0; y < _size.y; ++y) {
    for (int x = 0; x < _size.x; ++x) {
      if (IsWalkable({x, y})) bounds = {glm::min(bounds.min, Vec2(x, y)), glm::max(bounds.max, Vec2(x + 1, y + 1))};
    }
  }
  return bounds.min.x < bounds.max.x ? bounds : Rect();
}

}  // namespace bk
