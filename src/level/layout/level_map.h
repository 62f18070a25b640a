#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/render/tile_grid.h"

namespace bk {

class PrefabBrushPalette;

/// What a character in a level's rows stands for: one template, or any one of a palette's.
struct MarkMeaning {
  Template<> place;
  Ref<PrefabBrushPalette> palette;
  /// From the middle of its cells.
  Vec2 offset{0};
  /// The width and height around it that scattered decor keeps out of.
  Vec2 room{1};
  /// Whether touching cells are one thing that stands in their middle, rather than one each.
  bool joins = false;

  AUTHORED_RECORD(MarkMeaning, place, palette, offset, room, joins)
};

/// A level's rows, read: the ground, and what stands on it. docs/adding-content.md describes the characters.
class LevelMap {
 public:
  using Legend = std::map<std::string, MarkMeaning>;

  struct Mark {
    char symbol = ' ';
    /// In cells from the lower left corner of the rows.
    Vec2 position{0};
    /// The digit written after it, or 1.
    int townHallLevel = 1;
    MarkMeaning meaning;
  };

  /// Reads the rows by the legend of the `LevelLayout` that they are a field of.
  static LevelMap FromContent(const Node& node, Binder& binder);
  static bool IsSpawnCircle(char symbol) { return symbol >= 'A' && symbol <= 'Z' && symbol != 'B'; }

  const TileGrid& Grid() const { return _grid; }
  /// In reading order.
  const std::vector<Mark>& Marks() const { return _marks; }
  bool HasMark(char symbol) const;

 private:
  TileGrid _grid;
  std::vector<Mark> _marks;
};

}  // namespace bk
