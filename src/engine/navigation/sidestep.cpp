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
constexpr int kLooksToForgetSide = 6;
constexpr int kLooksToDoubtPath = 10;

}  // namespace

void Sidestep::Choose(const Body& walker, std::span<const Neighbour> neighbours, Vec2 heading, float speed) {
  const float crawl = kCrawl * speed * Time::kStep;
  _looksStalled = !walker.IsStanding() && Length(walker.Travel()) < crawl ? _looksStalled + 1 : 0;
  const auto blocks = [crawl](const Neighbour& neighbour, Vec2 way) {
    return Dot(neighbour.direction, way) > kBrushing && (!neighbour.body || Dot(neighbour.body->Travel(), way) < crawl);
  };

  // Scenery alone is the path's business, unless following that has led nowhere.
  const bool mindsScenery = _looksStalled >= kLooksToDoubtPath;
  const auto hindrance = std::ranges::find_if(
      neighbours, [&](const Neighbour& each) { return (each.body || mindsScenery) && blocks(each, heading); });
  if (hindrance == neighbours.end()) {
    _turn = {1, 0};
    if (++_looksUnhindered >= kLooksToForgetSide) _side = 0;
    return;
  }

  _looksUnhindered = 0;
  if (_side == 0) _side = Cross(heading, hindrance->direction) >= 0 ? -1 : 1;
  for (const float side : {_side, -_side}) {
    for (const Vec2 turn : kTurns) {
      _turn = {turn.x, turn.y * side};
      const Vec2 way = Apply(heading);
      if (std::ranges::any_of(neighbours, [&](const Neighbour& each) { return blocks(each, way); })) continue;
      _side = side;
      return;
    }
  }
  _turn = {kLeaning, 0};
}

}  // namespace bk
