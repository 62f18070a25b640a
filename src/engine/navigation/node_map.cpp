/*
 * Lays a grid over the scenery and works out which nodes are walkable, which neighbours are linked
 * and which nodes hang together. Scan tests the cells around each changed area against the
 * physics, then labels regions over the whole grid, because one changed link can split or join
 * regions far beyond that area.
 */
#include "engine/navigation/node_map.h"

#include "engine/physics/physics.h"

namespace bk {

NodeMap::NodeMap(Vec2 center, glm::ivec2 size, float nodeSize)
    : _corner(center - Vec2(size) * nodeSize / 2.0F),
      _size(size),
      _nodeSize(nodeSize),
      _nodes(static_cast<std::size_t>(size.x) * size.y) {}

glm::ivec2 NodeMap::CellAt(Vec2 point) const {
  return glm::clamp((point - _corner) / _nodeSize, Vec2(0), Vec2(_size - 1));
}

void NodeMap::Scan(const std::vector<Rect>& areas, float radius, LayerMask obstacles) {
  for (const Rect& area : areas) {
    // An obstacle also bears on the nodes whose walker, or whose links, would brush it.
    const glm::ivec2 first = CellAt(area.min - radius - _nodeSize);
    const glm::ivec2 last = CellAt(area.max + radius + _nodeSize);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) ScanCell({x, y}, radius, obstacles);
    }
  }
  FindRegions();
}

void NodeMap::ScanCell(glm::ivec2 cell, float radius, LayerMask obstacles) {
  const Vec2 position = PositionOf(cell);
  Node& node = _nodes[IndexOf(cell)];
  node.walkable = Physics::IsClear({{&position, 1}, radius}, obstacles);
  // One wide test can spare eight narrow ones: a diagonal link is about 1.41 node sizes long,
  // within the 1.5 added here.
  const bool isInTheOpen = node.walkable && Physics::IsClear({{&position, 1}, radius + 1.5F * _nodeSize}, obstacles);
  node.links = 0;
  for (int direction = 0; direction < 8; ++direction) {
    const glm::ivec2 next = cell + kDirections[direction];
    if (!Contains(next)) continue;
    // Testing the way itself, and not just its ends, catches corners and obstacles that fit between two nodes.
    const std::array way{position, PositionOf(next)};
    const bool linked =
        node.walkable && IsWalkable(next) && (isInTheOpen || Physics::IsClear({way, radius}, obstacles));
    // Both ends of a link are written together, so links stay symmetric: direction 1 here is bit 5
    // there. A neighbour scanned later in the sweep sets the pair again from its fresh state.
    const int back = 1 << (direction + 4) % 8;
    std::uint8_t& nextLinks = _nodes[IndexOf(next)].links;
    nextLinks = linked ? nextLinks | back : nextLinks & ~back;
    if (linked) node.links |= 1 << direction;
  }
}

void NodeMap::FindRegions() {
  // Region 0 means unclaimed, and blocked nodes keep it.
  for (Node& node : _nodes) node.region = 0;
  int regions = 0;
  std::vector<int> open;
  const auto claim = [&](int node, int /*direction*/ = 0) {
    if (_nodes[node].region != 0) return;
    // Marking a node before it is pushed keeps it from entering the stack twice.
    _nodes[node].region = regions;
    open.push_back(node);
  };
  for (int seed = 0; seed < Count(); ++seed) {
    if (!IsWalkable(seed) || RegionOf(seed) != 0) continue;
    ++regions;
    claim(seed);
    while (!open.empty()) {
      const int node = open.back();
      open.pop_back();
      ForEachLink(node, claim);
    }
  }
}

}  // namespace bk
