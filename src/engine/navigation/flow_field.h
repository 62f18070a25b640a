#pragma once

#include <array>
#include <vector>

#include "engine/navigation/node_map.h"

namespace bk {

/// The shortest ways to one goal, for all who head there. It spreads out from the goal only as far as it is asked.
class FlowField {
 public:
  FlowField(const NodeMap& map, int goal);

  /// Spreads until the way from this node is known, and gives the number of nodes that this took.
  int SpreadTo(const NodeMap& map, int node);
  /// The next node on a known way. The goal leads to itself.
  int Next(int node) const { return _nodes[node].next; }

 private:
  // Five to seven is close to one to the root of two, and small whole lengths let buckets stand in for a heap.
  static constexpr int kStraight = 5;
  static constexpr int kDiagonal = 7;

  struct Node {
    int length = std::numeric_limits<int>::max();
    int next = 0;
  };

  std::vector<Node> _nodes;
  /// The nodes still to spread from, by their length modulo the number of buckets.
  std::array<std::vector<int>, kDiagonal + 1> _frontier;
  int _waiting = 1;
  /// Ways up to this length are final.
  int _length = 0;
};

}  // namespace bk
