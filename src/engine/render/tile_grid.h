#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace bk {

class Binder;
class Node;

/// What a cell is. A bridge crosses the surround, and is drawn as surround for the game to lay its planks on.
enum class Terrain : std::uint8_t { Surround, Ground, Path, Plaza, Bridge };

/// By the standard legend: "~" and " " surround, "." ground, "=" path, "#" plaza, "B" bridge.
std::optional<Terrain> TerrainOf(char symbol);

/// Rows of characters, one to a cell. Cell (0, 0) is the lower left one, and all beyond the rows is surround.
///
/// In content it has `rows`, a block of text or a list, from the top down, and may have a `legend` from characters to
/// terrains. That adds to the standard one.
class TileGrid {
 public:
  /// All surround.
  explicit TileGrid(glm::ivec2 size = {0, 0}) : _size(size), _cells(static_cast<std::size_t>(size.x) * size.y) {}
  static TileGrid FromContent(const Node& node, Binder& binder);

  glm::ivec2 Size() const { return _size; }
  Terrain At(glm::ivec2 cell) const { return Holds(cell) ? _cells[IndexOf(cell)] : Terrain::Surround; }
  void Set(glm::ivec2 cell, Terrain terrain) { _cells.at(IndexOf(cell)) = terrain; }
  /// Every cell, and those up to `margin` beyond, row by row from the bottom.
  std::vector<glm::ivec2> Cells(int margin = 0) const;
  bool IsWalkable(glm::ivec2 cell) const { return At(cell) != Terrain::Surround; }
  bool IsLand(glm::ivec2 cell) const { return IsWalkable(cell) && At(cell) != Terrain::Bridge; }
  /// The box around all that isn't surround, in cells; empty when there is none.
  Rect UsedBounds() const;

 private:
  bool Holds(glm::ivec2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }
  std::size_t IndexOf(glm::ivec2 cell) const { return static_cast<std::size_t>(cell.y) * _size.x + cell.x; }

  glm::ivec2 _size;
  std::vector<Terrain> _cells;
};

}  // namespace bk
