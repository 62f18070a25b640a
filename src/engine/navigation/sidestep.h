#pragma once

#include <span>

#include "engine/physics/body.h"

namespace bk {

/// How a walker gets round those in its way: it turns aside just enough to slide along them, and keeps to the side that
/// it has chosen until it is past, so that it doesn't dither in the hollow between two of them.
class Sidestep {
 public:
  /// Looks at the neighbours. What it chooses holds until the next call.
  void Choose(std::span<const Neighbour> neighbours, Vec2 heading, float speed);
  Vec2 Apply(Vec2 velocity) const;
  /// Whether what it chose brings it any nearer.
  bool MakesHeadway() const { return _turn.x > 0; }

 private:
  /// Zero when it is boxed in.
  Vec2 ChooseTurn(std::span<const Neighbour> neighbours, Vec2 heading, float stride);

  /// Where a heading of (1, 0) is taken.
  Vec2 _turn{1, 0};
  /// The share of its speed that it keeps.
  float _pace = 1;
  /// 1 for left, -1 for right, 0 while the way is free.
  float _side = 0;
  int _looksUnhindered = 0;
};

}  // namespace bk
