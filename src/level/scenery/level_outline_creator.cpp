/*
 * Fits the path-finding grid to the ground's used area and sets four bars around it, whose
 * positions then serve as the outline's limits.
 */
#include "level/scenery/level_outline_creator.h"

#include "engine/content/register.h"
#include "engine/navigation/nav_grid.h"
#include "engine/render/tile_map.h"

namespace bk {

REGISTER_TYPE(LevelOutlineCreator)

void LevelOutlineCreator::SetLevelOutlines() {
  UpdateGridGraph();
  const Rect ground = _ground->UsedBounds();
  // The margin counts on both sides: ground 30 by 20 with a margin of 17 by 7 gives 64 by 34, so
  // the left bar's middle lies 32 from the centre, 17 beyond the edge.
  const Vec2 size = ground.Size() + 2.0F * _margin;
  const auto place = [&](Entity& bar, Vec2 side) {
    bar.SetPosition(ground.Center() + side * size / 2.0F);
    bar.SetLocalScale(side.x != 0 ? Vec2(_barThickness, size.y) : Vec2(size.x, _barThickness));
  };
  place(*_levelOutlineLeft, {-1, 0});
  place(*_levelOutlineRight, {1, 0});
  place(*_levelOutlineTop, {0, 1});
  place(*_levelOutlineBottom, {0, -1});
}

void LevelOutlineCreator::OnCreate() {
  for (Entity* bar : {_levelOutlineLeft, _levelOutlineRight, _levelOutlineTop, _levelOutlineBottom}) bar->Hide();
}

void LevelOutlineCreator::UpdateGridGraph() {
  const Rect ground = _ground->UsedBounds();
  NavGrid& grid = NavGrid::Instance();
  grid.SetCenter(ground.Center());
  grid.SetSize(static_cast<int>(ground.Size().x), static_cast<int>(ground.Size().y));
  // Scans last, once centre and size are both set.
  grid.Scan();
}

}  // namespace bk
