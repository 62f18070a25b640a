/*
 * Spreads shortest ways out from a goal in order of length, and pauses once the asked node is
 * settled, so a later call resumes there.
 */
#include "engine/navigation/flow_field.h"

namespace bk {

FlowField::FlowField(const NodeMap& map, int goal) : _nodes(map.Count()) {
  _nodes[goal] = {0, goal};
  _frontier[0].push_back(goal);
}

int FlowField::SpreadTo(const NodeMap& map, int node) {
  int visited = 0;
  for (; _waiting > 0 && _nodes[node].length > _length; ++_length) {
    // New lengths are 5 or 7 ahead, so none lands in the bucket being walked: from 10, in bucket
    // 2, they go to 7 and 1.
    std::vector<int>& bucket = _frontier[_length % _frontier.size()];
    for (const int from : bucket) {
      if (_nodes[from].length != _length) continue;  // A shorter way has reached it since.
      ++visited;
      map.ForEachLink(from, [&](int to, int direction) {
        const int length = _length + (direction % 2 == 0 ? kStraight : kDiagonal);
        if (length >= _nodes[to].length) return;
        _nodes[to] = {length, from};
        _frontier[length % _frontier.size()].push_back(to);
        ++_waiting;
      });
    }
    _waiting -= static_cast<int>(bucket.size());
    bucket.clear();
  }
  return visited;
}

}  // namespace bk
