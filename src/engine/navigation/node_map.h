#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/layers.h"

namespace bk {

/// The nodes of a grid, row by row: which can be stood on, and between which one can walk.
class NodeMap {
 public:
  /// The way to each neighbour. Opposite directions are four apart, and the odd ones are diagonal.
  static constexpr std::array<glm::ivec2, 8> kDirections{
      {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

  NodeMap() = default;
  /// All nodes are blocked until they are scanned.
  NodeMap(Vec2 center, glm::ivec2 size, float nodeSize);

  /// Looks at the scenery again around these areas, for a walker of this radius.
  void Scan(const std::vector<Rect>& areas, float radius, LayerMask obstacles);

  int Count() const { return static_cast<int>(_nodes.size()); }
  Rect Bounds() const { return {_corner, _corner + Vec2(_size) * _nodeSize}; }
  Vec2 PositionOf(int node) const { return PositionOf({node % _size.x, node / _size.x}); }
  bool IsWalkable(int node) const { return _nodes[node].walkable; }
  /// One can walk between nodes of the same region.
  int RegionOf(int node) const { return _nodes[node].region; }
  int NodeAt(Vec2 point) const { return IndexOf(CellAt(point)); }

  /// Visits each node that is one step's walk away, with the direction of that step.
  template <class Visit>
  void ForEachLink(int node, Visit visit) const {
    for (int direction = 0; direction < 8; ++direction) {
      if ((_nodes[node].links >> direction & 1) != 0) visit(node + IndexOf(kDirections[direction]), direction);
    }
  }

  /// The nearest walkable node that `accept` agrees to, no more than `reach` nodes away along either axis.
  template <class Accept>
  std::optional<int> Nearest(Vec2 point, int reach, Accept accept) const {
    const glm::ivec2 middle = CellAt(point);
    std::optional<int> nearest;
    float least = kInfinity;
    for (int ring = 0; ring <= std::min(reach, std::max(_size.x, _size.y)); ++ring) {
      if (least <= (static_cast<float>(ring) - 0.5F) * _nodeSize) break;
      for (int y = -ring; y <= ring; ++y) {
        for (int x = -ring; x <= ring; x += std::abs(y) == ring ? 1 : 2 * ring) {
          const glm::ivec2 cell = middle + glm::ivec2(x, y);
          if (!IsWalkable(cell)) continue;
          const float distance = Distance(PositionOf(cell), point);
          if (distance >= least || !accept(IndexOf(cell))) continue;
          least = distance;
          nearest = IndexOf(cell);
        }
      }
    }
    return nearest;
  }

 private:
  struct Node {
    bool walkable = false;
    /// One bit for each direction.
    std::uint8_t links = 0;
    int region = 0;
  };

  int IndexOf(glm::ivec2 cell) const { return cell.y * _size.x + cell.x; }
  Vec2 PositionOf(glm::ivec2 cell) const { return _corner + (Vec2(cell) + 0.5F) * _nodeSize; }
  bool Contains(glm::ivec2 cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }
  bool IsWalkable(glm::ivec2 cell) const { return Contains(cell) && IsWalkable(IndexOf(cell)); }
  /// The nearest one, for a point outside.
  glm::ivec2 CellAt(Vec2 point) const;
  void ScanCell(glm::ivec2 cell, float radius, LayerMask obstacles);
  void FindRegions();

  Vec2 _corner{0};
  glm::ivec2 _size{0};
  float _nodeSize = 1;
  std::vector<Node> _nodes;
};

}  // namespace bk
