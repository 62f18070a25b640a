#pragma once

#include "engine/base/math.h"

namespace bk {

class Binder;
class Node;

/// A point of a rectangle, from (0, 0) at its lower left to (1, 1) at its upper right. In content: [x, y], or one of
/// top-left, top, top-right, left, center, right, bottom-left, bottom and bottom-right.
struct RelativePoint {
  static RelativePoint FromContent(const Node& node, Binder& binder);

  Vec2 value{0.5F};
};

/// The part of its parent that a rectangle is tied to. In content: a `RelativePoint`; [minX, minY, maxX, maxY]; fill;
/// or a strip: fill-top, fill-x (through the middle), fill-bottom, fill-left, fill-y and fill-right.
struct Anchors {
  static Anchors FromContent(const Node& node, Binder& binder);

  bool Stretches(int axis) const { return min[axis] != max[axis]; }

  Vec2 min{0.5F};
  Vec2 max{0.5F};
  /// The pivot of a rectangle that names none: a named anchor's own corner or edge, otherwise the centre.
  Vec2 pivot{0.5F};
};

/// Distances inwards from four edges. In content: one number, [x, y], or [left, top, right, bottom].
struct Insets {
  static Insets FromContent(const Node& node, Binder& binder);

  Vec2 Total() const { return lowerLeft + upperRight; }
  Rect Shrink(const Rect& rect) const { return {rect.min + lowerLeft, rect.max - upperRight}; }

  Vec2 lowerLeft{0};
  Vec2 upperRight{0};
};

}  // namespace bk
