#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <numbers>

namespace bk {

using Vec2 = glm::vec2;

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

inline float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
/// Positive when `b` points to the left of `a`.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
/// A quarter turn counter-clockwise.
inline Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
inline float SquaredLength(Vec2 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(SquaredLength(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }

/// The vector at length 1, or zero when it is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-5F ? v / length : Vec2(0);
}

/// Steps at most `maxDistance` towards `to`, and lands exactly on it when it is nearer than that.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  const float distance = Distance(from, to);
  return distance <= maxDistance ? to : from + (to - from) * (maxDistance / distance);
}

/// Degrees counter-clockwise from the x axis, in (-180, 180].
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) * kDegreesPerRadian; }

inline Vec2 DirectionOf(float degrees) {
  return {std::cos(degrees / kDegreesPerRadian), std::sin(degrees / kDegreesPerRadian)};
}

/// An axis-aligned rectangle.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0F, center + size / 2.0F}; }

  Vec2 Center() const { return (min + max) / 2.0F; }
  Vec2 Size() const { return max - min; }
  /// Counter-clockwise from the lower left.
  std::array<Vec2, 4> Corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Contains(const Rect& o) const { return Contains(o.min) && Contains(o.max); }
  bool Overlaps(const Rect& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  /// Where the two don't meet, it has no area.
  Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  Rect Union(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
  float Area() const {
    const Vec2 size = glm::max(Size(), Vec2(0));
    return size.x * size.y;
  }
  bool operator==(const Rect&) const = default;
};

/// A turn in the plane, optionally followed by half a turn about the vertical axis, which is how units face left.
class Rotation {
 public:
  constexpr Rotation() = default;
  explicit Rotation(float degrees, bool mirrored = false) : _degrees(Wrap(degrees)), _mirrored(mirrored) {}

  static Rotation Facing(bool left) { return Rotation(0, left); }

  /// In [0, 360).
  float Degrees() const { return _degrees; }
  bool IsMirrored() const { return _mirrored; }
  /// Where the x axis points after this rotation.
  Vec2 Right() const { return DirectionOf(_degrees) * Vec2(_mirrored ? -1 : 1, 1); }
  Rotation Inverse() const { return Rotation(_mirrored ? _degrees : -_degrees, _mirrored); }

  /// `inner` first, then `outer`.
  friend Rotation operator*(Rotation outer, Rotation inner) {
    return Rotation(inner._degrees + (inner._mirrored ? -outer._degrees : outer._degrees),
                    outer._mirrored != inner._mirrored);
  }
  bool operator==(const Rotation&) const = default;

 private:
  static float Wrap(float degrees) {
    if (degrees >= 0 && degrees < 360) return degrees;
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    return wrapped < 360 ? wrapped : 0;
  }

  float _degrees = 0;
  bool _mirrored = false;
};

/// An affine map of the plane, given by where it takes the two axes and the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  static Affine From(Vec2 position, Rotation rotation, Vec2 scale) {
    const Vec2 turn = rotation.Degrees() == 0 ? Vec2(1, 0) : DirectionOf(rotation.Degrees());
    const float side = rotation.IsMirrored() ? -1 : 1;
    return {Vec2(turn.x * side, turn.y) * scale.x, Vec2(-turn.y * side, turn.x) * scale.y, position};
  }

  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return origin + Vector(p); }

  /// A map that flattens the plane has no inverse; it gives one that takes everything to zero.
  Affine Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    const float k = determinant == 0 ? 0 : 1 / determinant;
    Affine inverse{Vec2(y.y, -x.y) * k, Vec2(-y.x, x.x) * k};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  friend Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.Vector(inner.x), outer.Vector(inner.y), outer.Point(inner.origin)};
  }
};

}  // namespace bk
