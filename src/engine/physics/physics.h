#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/service.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/collision_table.h"
#include "engine/physics/triggers.h"

namespace bk {

class Solver;

/// Where a line first meets a collider.
struct LineHit {
  Collider* collider;
  Vec2 point;
};

/// Answers queries about the colliders, moves the bodies and reports to the triggers.
///
/// A query sees every live collider as it is at that moment, triggers included and the doomed left out. What it gives
/// is a snapshot in a repeatable order, whose pointers hold until the end of the current step or frame.
class Physics : public Service<Physics> {
 public:
  explicit Physics(const CollisionTable& table);
  ~Physics();

  /// The radius may be infinite.
  static std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers);
  static std::vector<Collider*> OverlapBox(Vec2 center, Vec2 size, LayerMask layers);
  static std::vector<Collider*> Overlap(const Shape& shape, LayerMask layers);
  /// Of the colliders that contain the point, the one whose middle is nearest; or none.
  static Collider* OverlapPoint(Vec2 point, LayerMask layers);
  /// A collider that contains `from` is met there.
  static std::optional<LineHit> LineCast(Vec2 from, Vec2 to, LayerMask layers);
  /// Whether a shape keeps clear of all scenery on these layers: the colliders that have no body and aren't triggers.
  static bool IsClear(const Shape& shape, LayerMask layers);

  // The loop's side. A step is `BeginStep`, the components' `OnPhysicsStep`, `FinishStep`.

  void BeginStep();
  void FinishStep();
  /// Once a frame, after its steps: puts each body's object between where the last two left it.
  void SmoothBodies();

 private:
  friend class Body;
  friend class Collider;

  /// Takes in what has changed since it was last asked.
  const ColliderIndex& CurrentIndex();
  void TakeIn(Collider& collider);
  void Remove(Collider& collider);
  void DigOut(const Collider& collider);

  ColliderIndex _index;
  Triggers _triggers;
  std::unique_ptr<Solver> _solver;
  std::vector<Body*> _bodies;
  std::vector<Ref<Collider>> _changed;
};

}  // namespace bk
