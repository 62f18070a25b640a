#pragma once

#include <vector>

#include "engine/navigation/node_map.h"

namespace bk::bot {

/// One group of enemies, as its marker tells of it.
struct Threat {
  /// The way that it will take, in steps of about a unit from its circle to the town hall.
  std::vector<Vec2> route;
  /// Where the town should meet it.
  Vec2 front{0};
  float setsOutAfter = 0;
  /// The health of all of them, before the level's difficulty.
  float weight = 0;
  bool flies = false;
};

/// The lie of the land, as one knows it from looking around by day.
class Island {
 public:
  Island();

  /// From the first step to the goal, or to as near as one gets.
  std::vector<Vec2> Route(Vec2 from, Vec2 to) const;
  /// The direction to ride in.
  Vec2 Heading(Vec2 from, Vec2 to) const;
  bool IsWayClear(Vec2 from, Vec2 to) const;

  /// Of the night that comes next or is on, or of an earlier one. Later ones aren't known yet.
  std::vector<Threat> Threats(int nightsAgo = 0) const;

 private:
  NodeMap _map;
};

Vec2 TownHallPosition();

}  // namespace bk::bot
