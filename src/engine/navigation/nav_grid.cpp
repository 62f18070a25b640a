#include "engine/navigation/nav_grid.h"

#include <utility>

#include "engine/content/register.h"
#include "engine/physics/physics.h"

namespace bk {
namespace {

// Work is counted in nodes searched. The limit spreads out what a new wave or a fallen building sets off.
constexpr int kWorkPerStep = 4000;
constexpr int kWorkPerLeg = 40;
constexpr std::size_t kFieldsKept = 96;
/// How many nodes along its way a walker looks for a short cut.
constexpr int kLookAhead = 8;
/// How many nodes away a walker that the grid has cut off looks for a way out.
constexpr int kNookReach = 3;
/// A walker that is pressed against a solid must still see past it, so it plans as if it were a little thinner.
constexpr float kSlimming = 0.8F;

}  // namespace

REGISTER_TYPE(NavGrid)

void NavGrid::SetSize(int width, int depth) {
  _width = width;
  _depth = depth;
}

NavNode NavGrid::NearestNode(Vec2 point) {
  ApplyUpdates();
  const int node = _map.NodeAt(point);
  return {_map.PositionOf(node), _map.IsWalkable(node)};
}

bool NavGrid::IsWalkable(Vec2 point) { return NearestNode(point).walkable && _map.Bounds().Contains(point); }

void NavGrid::OnPhysicsStep() {
  _workDone = 0;
  ApplyUpdates();
}

void NavGrid::ApplyUpdates() {
  if (std::exchange(_needsScan, false)) {
    _map = NodeMap(_center, {std::max(_width, 1), std::max(_depth, 1)}, _nodeSize);
    _staleAreas = {_map.Bounds()};
  }
  if (_staleAreas.empty()) return;
  _map.Scan(std::exchange(_staleAreas, {}), _collisionDiameter / 2, _obstacleLayers);
  _fields.clear();
}

std::optional<Leg> NavGrid::PlanLeg(Vec2 from, Vec2 destination, float radius, float slack) {
  if (_workDone >= kWorkPerStep) return std::nullopt;
  _workDone += kWorkPerLeg;
  const float clearance = std::min(radius, _collisionDiameter / 2) * kSlimming;
  if (IsWayClear(from, destination, clearance, slack)) return Leg();

  ApplyUpdates();
  const std::optional<int> start = NodeFor(from, 0, std::nullopt);
  if (!start) return Leg();
  int goal = *NodeFor(destination, slack, std::nullopt);
  if (_map.RegionOf(goal) != _map.RegionOf(*start)) {
    // A crowd can shove a walker into a nook between trees, through a gap that no link of the grid runs through.
    const auto isWayOut = [&](int node) {
      return _map.RegionOf(node) == _map.RegionOf(goal) && IsWayClear(from, _map.PositionOf(node), clearance);
    };
    if (const auto out = _map.Nearest(from, kNookReach, isWayOut))
      return Leg{Leg::Kind::Partway, _map.PositionOf(*out)};
    goal = *NodeFor(destination, slack, _map.RegionOf(*start));
  }
  const FlowField& field = FieldFor(*start, goal);
  std::array<int, kLookAhead + 1> way{*start};
  for (int i = 1; i <= kLookAhead; ++i) way[i] = field.Next(way[i - 1]);

  if (way.back() == goal) {
    const Vec2 end = Approach(_map.PositionOf(goal), destination, radius);
    if (*start == goal || IsWayClear(from, end, clearance, radius)) return Leg{Leg::Kind::Last, end};
  }
  int ahead = kLookAhead;
  while (ahead > 0 && !IsWayClear(from, _map.PositionOf(way[ahead]), clearance)) ahead /= 2;
  if (ahead == 0) UpdateIfBlocked(_map.PositionOf(way[0]), _map.PositionOf(way[1]), clearance);
  return Leg{Leg::Kind::Partway, _map.PositionOf(way[ahead])};
}

void NavGrid::UpdateIfBlocked(Vec2 from, Vec2 to, float radius) {
  if (!IsWayClear(from, to, radius)) UpdateOver({glm::min(from, to), glm::max(from, to)});
}

bool NavGrid::IsWayClear(Vec2 from, Vec2 to, float radius, float slack) const {
  const std::array way{from, MoveTowards(to, from, slack)};
  return Physics::IsClear({way, radius}, _obstacleLayers);
}

std::optional<int> NavGrid::NodeFor(Vec2 point, float slack, std::optional<int> region) const {
  const auto isInRegion = [&](int node) { return !region || _map.RegionOf(node) == *region; };
  // The very nearest may lie on the far side of something thin.
  const auto isInSight = [&](int node) {
    return isInRegion(node) && IsWayClear(_map.PositionOf(node), point, 0, slack);
  };
  const std::optional<int> inSight = _map.Nearest(point, 1, isInSight);
  return inSight ? inSight : _map.Nearest(point, _map.Count(), isInRegion);
}

const FlowField& NavGrid::FieldFor(int start, int goal) {
  const auto kept = std::ranges::find(_fields, goal, &std::pair<int, FlowField>::first);
  if (kept != _fields.end()) {
    _fields.splice(_fields.begin(), _fields, kept);
  } else {
    if (_fields.size() == kFieldsKept) _fields.pop_back();
    _fields.emplace_front(goal, FlowField(_map, goal));
  }
  FlowField& field = _fields.front().second;
  _workDone += field.SpreadTo(_map, start);
  return field;
}

Vec2 NavGrid::Approach(Vec2 from, Vec2 destination, float radius) const {
  const std::optional<LineHit> hit = Physics::LineCast(from, destination, _obstacleLayers);
  return hit ? MoveTowards(hit->point, from, radius) : destination;
}

}  // namespace bk
