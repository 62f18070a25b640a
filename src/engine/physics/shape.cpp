/*
 * Does the geometry behind the queries: bounds, closest points, overlaps and casts. A shape is a
 * core, which is a point, an open chain or a filled outline, grown by a radius. Most helpers work
 * on the core alone; the radius comes in as a distance to compare with or, in a cast, as circles
 * and shifted lines. `AnyLine` walks the outline, and a callback that wants to see every line
 * returns false.
 */
#include "engine/physics/shape.h"

namespace bk {
namespace {

/// Whether `test` holds for any line of the outline. A lone point is a line of no length.
template <class Test>
bool AnyLine(const Shape& shape, Test test) {
  const std::span<const Vec2> points = shape.points;
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (test(points[i - 1], points[i])) return true;
  }
  // The closing line, which an open chain lacks. An empty shape has no line at all, and `back`
  // isn't reached for it.
  return (shape.filled ? !points.empty() : points.size() == 1) && test(points.back(), points.front());
}

bool Encloses(const Shape& shape, Vec2 point) {
  if (!shape.filled) return false;
  bool inside = false;
  AnyLine(shape, [&](Vec2 a, Vec2 b) {
    // Counts the lines that a level ray from the point crosses; an odd number means inside. From
    // the middle of a box it crosses one upright side. Comparing with `>` at both ends makes a
    // corner shared by two lines count once.
    if ((a.y > point.y) != (b.y > point.y) && (Cross(b - a, point - a) > 0) == (b.y > a.y)) inside = !inside;
    return false;
  });
  return inside;
}

Vec2 ClosestOnLine(Vec2 a, Vec2 b, Vec2 point) {
  const float squaredLength = SquaredLength(b - a);
  // A line of no length would divide by zero.
  return squaredLength == 0 ? a : a + (b - a) * Clamp01(Dot(point - a, b - a) / squaredLength);
}

/// The share of the way from `a` to `b` at which that line crosses the one from `c` to `d`.
std::optional<float> Crossing(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const float turn = Cross(b - a, d - c);
  // Parallel lines never cross here, even when they lie on each other; `Overlaps` catches those by
  // their end points.
  if (turn == 0) return std::nullopt;
  // From (0, 0) to (4, 0), a line from (1, -1) to (1, 1) is crossed at 2 / 8, a quarter of the
  // way.
  const float share = Cross(c - a, d - c) / turn;
  const float otherShare = Cross(c - a, b - a) / turn;
  if (share < 0 || share > 1 || otherShare < 0 || otherShare > 1) return std::nullopt;
  return share;
}

/// The closest point before the shape is grown by its radius.
Vec2 ClosestOnCore(const Shape& shape, Vec2 point) {
  if (shape.points.size() == 1) return shape.points.front();
  if (Encloses(shape, point)) return point;
  // An empty shape has no lines, and gives back the point itself.
  Vec2 closest = point;
  float least = kInfinity;
  AnyLine(shape, [&](Vec2 a, Vec2 b) {
    const Vec2 candidate = ClosestOnLine(a, b, point);
    if (const float squared = SquaredLength(candidate - point); squared < least) {
      least = squared;
      closest = candidate;
    }
    return false;
  });
  return closest;
}

bool AnyPointWithin(float reach, const Shape& of, std::span<const Vec2> points) {
  return std::ranges::any_of(
      points, [&](Vec2 point) { return SquaredLength(ClosestOnCore(of, point) - point) <= reach * reach; });
}

std::optional<float> CastAtCircle(Vec2 from, Vec2 to, Vec2 center, float radius) {
  const Vec2 way = to - from;
  const float along = Dot(center - from, way);
  const float discriminant = along * along - SquaredLength(way) * (SquaredLength(center - from) - radius * radius);
  // A circle behind the start is never met. This also ends a cast of no length before the
  // division. From 0 to 10 with radius 1 around 5, `along` is 50 and the discriminant 100, which
  // gives a share of 0.4.
  if (along <= 0 || discriminant < 0) return std::nullopt;
  const float share = (along - std::sqrt(discriminant)) / SquaredLength(way);
  return share <= 1 ? std::optional(share) : std::nullopt;
}

}  // namespace

Rect Shape::Bounds() const {
  // Starts inside out, so that the first point sets all four sides.
  Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec2 point : points) {
    bounds.min = {std::min(bounds.min.x, point.x - radius), std::min(bounds.min.y, point.y - radius)};
    bounds.max = {std::max(bounds.max.x, point.x + radius), std::max(bounds.max.y, point.y + radius)};
  }
  return bounds;
}

Vec2 Shape::ClosestPoint(Vec2 point) const { return MoveTowards(ClosestOnCore(*this, point), point, radius); }

bool Shape::Overlaps(const Shape& other) const {
  if (points.empty() || other.points.empty()) return false;
  const float reach = radius + other.radius;
  if (points.size() == 1 && other.points.size() == 1)
    return SquaredLength(points[0] - other.points[0]) <= reach * reach;
  if (points.size() == 1) return AnyPointWithin(reach, other, points);
  if (other.points.size() == 1) return AnyPointWithin(reach, *this, other.points);
  // Outlines that don't cross are nearest at a corner of one of them.
  const auto crossesOther = [&other](Vec2 a, Vec2 b) {
    return AnyLine(other, [&](Vec2 c, Vec2 d) { return Crossing(a, b, c, d).has_value(); });
  };
  // The corners also settle the case where one shape lies wholly within a filled one: no lines
  // cross, but an enclosed corner has distance zero. Either may hold the other, so both are asked.
  return AnyLine(*this, crossesOther) || AnyPointWithin(reach, other, points) ||
         AnyPointWithin(reach, *this, other.points);
}

std::optional<float> Shape::Cast(Vec2 from, Vec2 to) const {
  if (Overlaps({{&from, 1}})) return 0.0F;
  std::optional<float> first;
  const auto consider = [&first](std::optional<float> share) {
    if (share && (!first || *share < *first)) first = share;
  };
  // The circles round off the corners and the shifted lines below form the sides; together they
  // outline the grown shape.
  if (radius > 0) {
    for (const Vec2 point : points) consider(CastAtCircle(from, to, point, radius));
  }
  AnyLine(*this, [&](Vec2 a, Vec2 b) {
    const Vec2 aside = Perpendicular(Normalized(b - a)) * radius;
    consider(Crossing(from, to, a + aside, b + aside));
    if (radius > 0) consider(Crossing(from, to, a - aside, b - aside));
    return false;
  });
  return first;
}

}  // namespace bk
