#pragma once

#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace bk {

class Body;

/// An area on its object's layer that queries find. It follows the object's place, scale, rotation and mirroring.
///
/// Unless it is a trigger it is solid to the layers that its own collides with, and moves with the `Body` on or above
/// its object; without one it never gives way. A trigger stops nothing, and tells the components of its own object
/// what enters and leaves it. The kinds are in colliders.h.
class Collider : public Component {
 public:
  bool IsTrigger() const { return _trigger; }
  /// The layers that it reports as a trigger. The fewer, the cheaper.
  void SetSensedLayers(LayerMask layers) { _sensedLayers = layers; }
  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset) { Change(_offset, offset); }
  int Layer() const { return GetEntity().Layer(); }

  // In the world. These also answer when it is disabled, hidden or part of a template.

  Shape GetShape() const;
  Rect Bounds() const { return GetShape().Bounds(); }
  /// The point itself when it lies inside.
  Vec2 ClosestPoint(Vec2 point) const { return GetShape().ClosestPoint(point); }
  /// The other colliders that it overlaps, triggers included.
  std::vector<Collider*> Overlapping(LayerMask layers) const;

 protected:
  /// The figure as `toWorld` places it, which includes the offset. Its points have to last until the next call.
  virtual Shape Trace(const Affine& toWorld) const = 0;
  Shape TraceCircle(float radius, const Affine& toWorld) const;
  Shape TracePath(std::span<const Vec2> path, bool filled, const Affine& toWorld) const;

  /// Sets a field that the physics has to hear of.
  template <class T>
  void Change(T& field, T value) {
    field = std::move(value);
    NoteAltered();
  }

 private:
  friend class Body;
  friend class ColliderIndex;
  friend class Physics;
  friend class Solver;
  friend class Triggers;

  int CreationOrder() const override { return kEngineOrder; }
  void OnEnable() override { NoteAltered(); }
  void OnDisable() override;
  void OnMoved() override;
  void OnParentChanged() override { NoteAltered(); }
  /// For any change other than of its place.
  void NoteAltered();

  mutable Shape _shape;
  /// A circle's one point. Most colliders are circles, and this saves each look at one a trip to the heap.
  mutable Vec2 _worldCenter{0};
  mutable bool _shapeIsStale = true;
  bool _altered = true;
  bool _queued = false;
  bool _trigger = false;
  bool _sensing = false;
  Vec2 _offset{0};
  LayerMask _sensedLayers = LayerMask::All();
  Ref<Body> _body;

  /// Where the index keeps it.
  int _indexedLayer = -1;
  std::size_t _indexedAt = 0;
  /// How the object stood towards its body when the solver was given the shape; none while it isn't solid.
  std::optional<Affine> _solidPlace;
  mutable std::vector<Vec2> _worldPath;
  std::vector<Collider*> _entered;
  std::vector<Collider*> _enteredTriggers;

  AUTHORED(Collider, Component, _trigger, _offset, _sensedLayers)
};

}  // namespace bk
