#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/ground_look.h"
#include "engine/render/tile_grid.h"

namespace bk {

class GroundField;

/// The ground: islands in an endless surround. A cell is one unit square, and the lower left corner of cell (0, 0) lies
/// on the object. Cliffs hang most of a cell below southern shores.
class TileMap final : public Drawable {
 public:
  TileMap() : Drawable(SortingLayer::Ground) {}

  const TileGrid& Grid() const { return _grid; }
  void SetGrid(TileGrid grid);
  GroundLook* Look() const { return _look; }

  glm::ivec2 WorldToCell(Vec2 point) const;
  Vec2 CellCenter(glm::ivec2 cell) const { return GetEntity().LocalToWorld().Point(Vec2(cell) + 0.5F); }
  Terrain TerrainAt(Vec2 point) const { return _grid.At(WorldToCell(point)); }
  /// The box around the cells that aren't surround, in the world.
  Rect UsedBounds() const;

  void Draw(DrawList& list) override;
  /// The shapes that the ground is shaded from. None before it is first drawn.
  const GroundField* Field() const { return _field.get(); }

 private:
  void AddCells(DrawList& list, DrawList::Shading shading, const Rect& cells) const;
  void AddLitter(DrawList& list, const Rect& cells) const;

  TileGrid _grid;
  Ref<GroundLook> _look;
  std::shared_ptr<const GroundField> _field;

  AUTHORED(TileMap, Drawable, _grid, _look)
};

}  // namespace bk
