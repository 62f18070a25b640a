#include "engine/physics/blocked_cells.h"

#include "engine/physics/colliders.h"

namespace bk {
namespace {

/// Wider than a ghost could stray before it turns solid again.
constexpr float kSurroundings = 500;

void AddBox(Entity& holder, const Rect& box) {
  auto& collider = holder.Add<BoxCollider>();
  collider.SetOffset(box.Center());
  collider.SetSize(box.Size());
}

void AddSurroundings(Entity& holder, const Rect& area) {
  const Rect outer{area.min - kSurroundings, area.max + kSurroundings};
  AddBox(holder, {outer.min, {outer.max.x, area.min.y}});
  AddBox(holder, {{outer.min.x, area.max.y}, outer.max});
  AddBox(holder, {{outer.min.x, area.min.y}, {area.min.x, area.max.y}});
  AddBox(holder, {{area.max.x, area.min.y}, {outer.max.x, area.max.y}});
}

}  // namespace

void AddBlockedCells(Entity& holder, const Rect& area, const std::function<bool(int column, int row)>& isBlocked) {
  AddSurroundings(holder, area);
  const glm::ivec2 size(glm::round(area.Size()));
  // For each column, the first row that no box covers yet.
  std::vector<int> coveredTo(size.x, 0);
  const auto needsBox = [&](int from, int to, int row) {
    for (int column = from; column < to; ++column) {
      if (row < coveredTo[column] || !isBlocked(column, row)) return false;
    }
    return true;
  };
  // Each box is grown as wide and then as tall as it can be: few boxes keep queries short.
  for (int row = 0; row < size.y; ++row) {
    for (int column = 0; column < size.x; ++column) {
      glm::ivec2 end(column, row + 1);
      while (end.x < size.x && needsBox(end.x, end.x + 1, row)) ++end.x;
      if (end.x == column) continue;
      while (end.y < size.y && needsBox(column, end.x, end.y)) ++end.y;
      std::fill(coveredTo.begin() + column, coveredTo.begin() + end.x, end.y);
      AddBox(holder, {area.min + Vec2(column, row), area.min + Vec2(end)});
    }
  }
}

}  // namespace bk
