#pragma once

#include <list>
#include <optional>
#include <vector>

#include "engine/navigation/flow_field.h"
#include "engine/navigation/node_map.h"
#include "engine/scene/component.h"

namespace bk {

struct NavNode {
  Vec2 position;
  bool walkable;
};

/// The straight stretch that a walker should take next.
struct Leg {
  enum class Kind {
    /// Nothing stands before the destination.
    Direct,
    /// The way goes on from `end`.
    Partway,
    /// One gets no nearer to the destination than `end`.
    Last,
  };

  Kind kind = Kind::Direct;
  Vec2 end{0};
};

/// A scene's walkable ground, for its `NavAgent`s. It scans the scenery by itself once it is first needed or stepped.
class NavGrid final : public Component, public Singleton<NavGrid> {
 public:
  // These four take effect with the next scan.

  void SetCenter(Vec2 center) { _center = center; }
  /// In nodes.
  void SetSize(int width, int depth);

  /// Has the whole grid laid out and scanned before it is next used.
  void Scan() { _needsScan = true; }
  /// Has an area scanned again before the grid is next used, so what is hidden later in this frame counts as gone.
  void UpdateOver(const Rect& bounds) { _staleAreas.push_back(bounds); }

  /// Walkable or not.
  NavNode NearestNode(Vec2 point);
  /// Whether the point lies on the grid, at a walkable node.
  bool IsWalkable(Vec2 point);

  /// For a walker of this radius. Each step affords only so much planning: with none given, ask again in the next.
  /// `slack` is how far short of the destination a direct way may end, since that is often a point on a solid.
  std::optional<Leg> PlanLeg(Vec2 from, Vec2 destination, float radius, float slack);

 private:
  int CreationOrder() const override { return kEngineOrder; }
  void OnCreate() override { ClaimInstance(); }
  void OnPhysicsStep() override;

  void ApplyUpdates();
  /// Takes in an obstacle that a walker has come upon although nobody announced it.
  void UpdateIfBlocked(Vec2 from, Vec2 to, float radius);
  bool IsWayClear(Vec2 from, Vec2 to, float radius, float slack = 0) const;
  /// The node by which a walker gets on or off the grid at a point, within one region if that is given.
  std::optional<int> NodeFor(Vec2 point, float slack, std::optional<int> region) const;
  const FlowField& FieldFor(int start, int goal);
  Vec2 Approach(Vec2 from, Vec2 destination, float radius) const;

  Vec2 _center{0};
  int _width = 1;
  int _depth = 1;
  float _nodeSize = 1;
  /// A node is walkable when a circle this wide fits on it. No walker's solid collider should be wider.
  float _collisionDiameter = 0.75F;
  /// What paths go round. Walls are left out, so that enemies walk up to them.
  LayerMask _obstacleLayers;

  NodeMap _map;
  bool _needsScan = true;
  std::vector<Rect> _staleAreas;
  /// By goal, the last used first.
  std::list<std::pair<int, FlowField>> _fields;
  int _workDone = 0;

  AUTHORED(NavGrid, Component, _center, _width, _depth, _nodeSize, _collisionDiameter, _obstacleLayers)
};

}  // namespace bk
