#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/draw_list.h"
#include "engine/render/tile_grid.h"

namespace bk {

/// A tile grid with its corners rounded and its edges wobbled, as signed distances: negative inside, in cells.
class GroundField final : public Object {
 public:
  static constexpr int kSamplesPerCell = 8;
  /// Cells on every side of the grid, for the cliffs and the shallows.
  static constexpr int kMargin = 4;

  explicit GroundField(const TileGrid& grid);

  glm::ivec2 Size() const { return _size; }
  /// Rows from the bottom. Each has the distance to the land, to the waterline below its cliffs, to paths and to
  /// plazas.
  const std::vector<glm::vec4>& Samples() const { return _samples; }
  /// The sample nearest to a point of the map.
  glm::vec4 At(Vec2 point) const;
  /// Whether any of a shading shows in a cell. Most cells need only one, which keeps a software renderer fast.
  bool Needs(glm::ivec2 cell, DrawList::Shading shading) const;

 private:
  struct Extremes {
    glm::vec4 low{kInfinity};
    glm::vec4 high{-kInfinity};
  };

  glm::ivec2 _cells;
  glm::ivec2 _size;
  std::vector<glm::vec4> _samples;
  std::vector<Extremes> _extremes;
};

}  // namespace bk
