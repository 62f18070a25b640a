/*
 * Works out where enemies will walk or fly, where to meet them, and how the hero gets around
 * obstacles. The map of walkable nodes is scanned once, when an Island is made, and serves Route.
 * IsWayClear asks the physics afresh, so it also notices obstacles that have come since. Threats
 * turns a night's groups into routes, and picks their fronts by the buildings that stand at the
 * time of the call.
 */
#include "common/bot/island.h"

#include "combat/buildings/tower.h"
#include "combat/buildings/wall.h"
#include "combat/enemies/enemy.h"
#include "combat/enemies/enemy_unit_data.h"
#include "engine/navigation/flow_field.h"
#include "engine/physics/physics.h"
#include "engine/render/tile_map.h"
#include "engine/scene/world.h"
#include "level/building/build_spot.h"
#include "level/level_manager.h"
#include "level/waves/sub_wave_spawn_point.h"
#include "level/waves/wave_manager.h"

namespace bk::bot {
namespace {

constexpr float kRiderRadius = 0.375F;
/// How far out from a tower or the town hall the fight is still under its arrows.
constexpr float kCover = 4;

LayerMask Obstacles() { return LayerMask::Named("Obstacle"); }

std::vector<Vec2> FlightPath(Vec2 from, Vec2 to) {
  // The last step is cut short to land on the goal, which ends the loop: 2.5 units give points at
  // 0, 1, 2 and 2.5.
  std::vector<Vec2> route{from};
  while (route.back() != to) route.push_back(MoveTowards(route.back(), to, 1));
  return route;
}

/// Just behind the first wall on the way, or else where the way first comes under arrows.
Vec2 FrontOf(const Threat& threat) {
  // Gives the first step of the route within reach of a wanted building, or the route's end if
  // there is none.
  const auto firstNear = [&threat](float reach, auto isWanted) {
    return std::ranges::find_if(threat.route, [&](Vec2 step) {
      return std::ranges::any_of(LevelManager::Instance().SpawnedBuildings(), [&](Building* building) {
        return Distance(building->Position(), step) < reach && isWanted(building);
      });
    });
  };
  const auto wall = firstNear(1.6F, [](Building* building) { return As<Wall>(building) != nullptr; });
  // Three steps past the wall is on the town's side of it. With no wall, `wall` is the end and the
  // difference 0, so one test covers both cases. On a route of 10 steps, a wall at index 6 gives
  // the last step, and one at index 7 is too late. Flyers skip this, as walls don't hold them up.
  if (!threat.flies && threat.route.end() - wall > 3) return wall[3];
  const auto covered = firstNear(kCover, [](Building* building) {
    return As<Tower>(building) || Distance(building->Position(), TownHallPosition()) < 1;
  });
  // With no cover along the way, the enemies are met at the route's last step.
  return covered == threat.route.end() ? threat.route.back() : *covered;
}

}  // namespace

Vec2 TownHallPosition() { return LevelManager::Instance().TownHallBuildSpot().Position(); }

Island::Island() {
  const Rect ground = World::FindFirst<TileMap>()->UsedBounds();
  _map = NodeMap(ground.Center(), glm::ivec2(glm::round(ground.Size())), 1);
  _map.Scan({_map.Bounds()}, kRiderRadius, Obstacles());
}

std::vector<Vec2> Island::Route(Vec2 from, Vec2 to) const {
  constexpr int kAnywhere = 100;
  const auto start = _map.Nearest(from, kAnywhere, [](int) { return true; });
  // Without any walkable node near the start, the route is just the goal itself, so callers get at
  // least one point.
  if (!start) return {to};
  // The goal must lie in the start's region, or no path would join them. A place on an obstacle or
  // on cut-off ground is replaced by the nearest node that can be reached.
  const int goal = *_map.Nearest(to, kAnywhere, [&](int node) { return _map.RegionOf(node) == _map.RegionOf(*start); });
  FlowField field(_map, goal);
  field.SpreadTo(_map, *start);
  std::vector<Vec2> route{_map.PositionOf(*start)};
  // The field points towards the goal from each node, so following it from the start leads there.
  // A start that is the goal adds nothing.
  for (int node = *start; node != goal; node = field.Next(node)) route.push_back(_map.PositionOf(field.Next(node)));
  return route;
}

Vec2 Island::Heading(Vec2 from, Vec2 to) const {
  if (IsWayClear(from, to)) return Normalized(to - from);
  const std::vector<Vec2> route = Route(from, to);
  // Aims up to three steps ahead, which cuts the corners of the grid, and falls back to nearer
  // steps while something blocks the line. The bound keeps short routes in range: two points give
  // step 1, one point gives step 0.
  std::size_t step = std::min<std::size_t>(3, route.size() - 1);
  while (step > 1 && !IsWayClear(from, route[step])) --step;
  return Normalized(route[step] - from);
}

bool Island::IsWayClear(Vec2 from, Vec2 to) const {
  // Two parallel lines, each 0.26 to one side, stand in for the rider's width. Both must be clear,
  // since a single line down the middle would miss corners that he catches on.
  const Vec2 side = Perpendicular(Normalized(to - from)) * kRiderRadius * 0.7F;
  return !Physics::LineCast(from + side, to + side, Obstacles()) &&
         !Physics::LineCast(from - side, to - side, Obstacles());
}

std::vector<Threat> Island::Threats(int nightsAgo) const {
  WaveManager& waves = WaveManager::Instance();
  const int night = waves.CurrentWaveIndex() - nightsAgo;
  // On the first night the index is 0, so asking for the night before gives -1 and no threats.
  if (night < 0) return {};
  std::vector<Threat> threats;
  for (const auto& group : waves.Waves()[night].SubWaves()) {
    // Starts as flying, and one batch that walks is enough to clear it: a mixed group is routed
    // over the ground.
    Threat threat{.route = {}, .setsOutAfter = group->StartDelay(), .flies = true};
    for (const UnitBatch& batch : group->UnitBatches()) {
      const Template<Enemy> kind = batch.GetEnemyUnitData().Prefab();
      // Ten enemies with 30 health each add 300.
      threat.weight += static_cast<float>(batch.Amount()) * kind->Get<HealthSystem>().BaseHealth();
      threat.flies &= kind->Get<TargetType>().Has(TargetType::Type::Flying);
    }
    const Vec2 circle = group->SpawnPoint().Position();
    threat.route = threat.flies ? FlightPath(circle, TownHallPosition()) : Route(circle, TownHallPosition());
    // Reads `route` and `flies`, so both must be set by now.
    threat.front = FrontOf(threat);
    threats.push_back(std::move(threat));
  }
  return threats;
}

}  // namespace bk::bot
