#include "engine/navigation/sidestep.h"

#include <array>

#include "engine/base/clock.h"

namespace bk {
namespace {

/// The turns that are tried, in steps of 22.5 degrees.
constexpr std::array<Vec2, 6> kTurns{
    {{0.924F, 0.383F}, {0.707F, 0.707F}, {0.383F, 0.924F}, {0, 1}, {-0.383F, 0.924F}, {-0.707F, 0.707F}}};
/// A neighbour at no more than this cosine to the way is only brushed.
constexpr float kBrushing = 0.25F;
/// Slower than this share of the walker's speed counts as not getting on.
constexpr float kCrawl = 0.25F;
/// A walker that is boxed in leans on the others at this share of its speed, which loosens any deadlock.
constexpr float kLeaning = 0.2F;
/// It lets up once it is pressed this far into the one ahead, or the back of a crowd would crush the front.
constexpr float kCrushed = 0.02F;
/// Never quite nothing: a body that stands braces itself, and a jam of those wouldn't clear.
constexpr float kLeastPace = 0.001F;
constexpr int kLooksToForgetSide = 6;

Vec2 Turned(Vec2 v, Vec2 turn) { return v * turn.x + Perpendicular(v) * turn.y; }

bool IsAhead(const Neighbour& neighbour, Vec2 way) { return Dot(neighbour.direction, way) > kBrushing; }

/// How fast a neighbour goes the same way, as a share of the walker's speed.
float PaceOf(const Neighbour& neighbour, Vec2 way, float stride) {
  return neighbour.body ? Dot(neighbour.body->Travel(), way) / stride : 0;
}

}  // namespace

void Sidestep::Choose(std::span<const Neighbour> neighbours, Vec2 heading, float speed) {
  const float stride = speed * Time::kStep;
  if (stride <= 0) return;
  _turn = ChooseTurn(neighbours, heading, stride);
  _pace = _turn == Vec2(0) ? kLeaning : 1;
  const Vec2 way = _turn == Vec2(0) ? heading : Turned(heading, _turn);
  for (const Neighbour& neighbour : neighbours) {
    if (!neighbour.body || neighbour.gap > -kCrushed || !IsAhead(neighbour, way)) continue;
    _pace = std::clamp(PaceOf(neighbour, way, stride), kLeastPace, _pace);
  }
}

Vec2 Sidestep::Apply(Vec2 velocity) const { return (_turn == Vec2(0) ? velocity : Turned(velocity, _turn)) * _pace; }

Vec2 Sidestep::ChooseTurn(std::span<const Neighbour> neighbours, Vec2 heading, float stride) {
  const auto blocks = [stride](const Neighbour& neighbour, Vec2 way) {
    return IsAhead(neighbour, way) && PaceOf(neighbour, way, stride) < kCrawl;
  };
  // Scenery alone is the path's business.
  const auto hindrance =
      std::ranges::find_if(neighbours, [&](const Neighbour& each) { return each.body && blocks(each, heading); });
  if (hindrance == neighbours.end()) {
    if (++_looksUnhindered >= kLooksToForgetSide) _side = 0;
    return {1, 0};
  }

  _looksUnhindered = 0;
  if (_side == 0) _side = Cross(heading, hindrance->direction) >= 0 ? -1 : 1;
  for (const float side : {_side, -_side}) {
    for (const Vec2 leftTurn : kTurns) {
      const Vec2 turn(leftTurn.x, leftTurn.y * side);
      const Vec2 way = Turned(heading, turn);
      if (std::ranges::any_of(neighbours, [&](const Neighbour& each) { return blocks(each, way); })) continue;
      _side = side;
      return turn;
    }
  }
  return Vec2(0);
}

}  // namespace bk
