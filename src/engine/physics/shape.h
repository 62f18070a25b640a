#pragma once

#include <optional>
#include <span>

#include "engine/base/math.h"

namespace bk {

/// A view of a figure in the world: everything within `radius` of a point, a chain of lines or a filled polygon.
/// A shape without points is nowhere.
struct Shape {
  std::span<const Vec2> points;
  float radius = 0;
  /// Whether the points go round an area, which may be concave.
  bool filled = false;

  Rect Bounds() const;
  /// The point itself when it lies inside.
  Vec2 ClosestPoint(Vec2 point) const;
  /// Touching counts.
  bool Overlaps(const Shape& other) const;
  /// The share of the way at which a line first meets the shape: 0 when it starts inside.
  std::optional<float> Cast(Vec2 from, Vec2 to) const;
};

}  // namespace bk
