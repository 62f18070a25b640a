#pragma once

#include <box2d/box2d.h>

#include <unordered_map>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_table.h"

// Private to the physics module: the only place that knows Box2D.

namespace bk {

/// Moves the bodies and keeps the solid colliders apart.
class Solver final : private b2ContactFilter {
 public:
  explicit Solver(const CollisionTable& table);

  /// Adds, reshapes or drops a collider, by what it is now.
  void Update(Collider& collider);
  void Remove(Collider& collider);
  void Remove(Body& body);
  /// Follows a body that has jumped.
  void Place(const Body& body);

  void Step(std::span<Body* const> bodies);
  /// The colliders whose middle the last step left inside scenery.
  std::vector<Collider*> Buried() const;
  /// The layers that stop a collider.
  LayerMask SolidTo(const Collider& collider) const;
  std::span<const Neighbour> NeighboursOf(const Body& body);

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void Add(Collider& collider);
  b2Body& CounterpartOf(Body& body);

  CollisionTable _table;
  b2World _world{b2Vec2_zero};
  /// Carries every solid that has no body.
  b2Body* _scenery;
  std::unordered_map<const Collider*, std::vector<b2Fixture*>> _fixtures;
  std::vector<Neighbour> _neighbours;
};

}  // namespace bk
