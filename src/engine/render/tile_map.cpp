/*
 * Draws the part of a tile grid that is in view, first the ground in layers and then the litter
 * strewn over it. Draw turns the view into a range of cells, which AddCells and AddLitter go
 * through. Both read the ground field, which is derived from the grid at the first drawing and
 * dropped when the grid is replaced, so Draw must make it before calling them.
 */
#include "engine/render/tile_map.h"

#include "engine/content/register.h"
#include "engine/render/cell_random.h"
#include "engine/render/ground_field.h"

namespace bk {
namespace {

// Maps two corners, which is enough for maps that move, scale, flip or turn by quarters. Taking
// the minimum and maximum puts the corners back in order after a flip.
Rect Transformed(const Affine& map, const Rect& rect) {
  const Vec2 a = map.Point(rect.min);
  const Vec2 b = map.Point(rect.max);
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

REGISTER_TYPE(GroundLook)
REGISTER_TYPE(TileMap)

void TileMap::SetGrid(TileGrid grid) {
  _grid = std::move(grid);
  // The field describes the old cells; the next Draw builds a new one.
  _field.reset();
}

glm::ivec2 TileMap::WorldToCell(Vec2 point) const {
  // Rounds down rather than towards zero, so -0.3 lies in cell -1 and not in cell 0.
  return glm::floor(GetEntity().LocalToWorld().Inverse().Point(point));
}

Rect TileMap::UsedBounds() const { return Transformed(GetEntity().LocalToWorld(), _grid.UsedBounds()); }

void TileMap::Draw(DrawList& list) {
  if (!_look) return;
  if (!_field) _field = std::make_shared<GroundField>(_grid);

  using enum DrawList::Shading;
  const Rect view = Transformed(GetEntity().LocalToWorld().Inverse(), list.View());
  const Rect cells{glm::floor(view.min), glm::ceil(view.max)};
  // One shading is finished for the whole view before the next begins.
  for (const auto shading : {OpenSurround, Shallows, Cliff, Land}) AddCells(list, shading, cells);
  // Litter can stick out of its cell, so cells just outside the view count too.
  AddLitter(list, {cells.min - 1.0F, cells.max + 1.0F});
}

void TileMap::AddCells(DrawList& list, DrawList::Shading shading, const Rect& cells) const {
  const glm::ivec2 first = cells.min;
  const glm::ivec2 end = cells.max;
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      // Neighbours in a row that need the shading become one strip. If cells 0 to 2 need it and 3
      // doesn't, the strip ends at 3 and the search goes on at 4, as 3 has already been ruled out.
      const int start = x;
      while (x < end.x && _field->Needs({x, y}, shading)) ++x;
      if (x > start) list.AddGround(*this, shading, {{start, y}, {x, y + 1}});
    }
  }
}

void TileMap::AddLitter(DrawList& list, const Rect& cells) const {
  // How far litter keeps from a shore, and from either side of a path's edge.
  constexpr float kClearance = 0.35F;
  const glm::ivec2 first = glm::max(glm::ivec2(cells.min), 0);
  const glm::ivec2 end = glm::min(glm::ivec2(cells.max), _grid.Size());
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const Terrain terrain = _grid.At({x, y});
      if (terrain != Terrain::Ground && terrain != Terrain::Path) continue;

      // The stream is made from the cell alone, whatever else is in view. Kinds of litter share it
      // in turn, so an added or dropped random call shifts those that follow in the cell.
      RandomStream random = CellRandom({x, y});
      for (const auto& litter : terrain == Terrain::Ground ? _look->groundLitter : _look->pathLitter) {
        if (litter.sprites.empty() || random.Range(0, 1) >= litter.share) continue;
        const Vec2 place = Vec2(x, y) + 0.5F + random.InsideUnitCircle() * 0.5F;
        const glm::vec4 distances = _field->At(place + Vec2(0, 0.1F));
        // `x` falls below zero inland: -0.5 is far enough from the shore, -0.2 is too near.
        if (distances.x > -kClearance || std::abs(distances.z) < kClearance) continue;

        const Picture picture = litter.sprites[random.Index(litter.sprites.size())];
        const float scale = litter.scale * random.Range(0.85F, 1.1F);
        const Rect rect = picture.WorldRect();
        list.AddPicture(picture, {place + rect.min * scale, place + rect.max * scale},
                        {.color = litter.color, .night = 1});
      }
    }
  }
}

}  // namespace bk
