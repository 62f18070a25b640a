#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class b2Body;

namespace bk {

class Body;

/// Something solid that a body touches, or nearly.
struct Neighbour {
  /// From the body towards it, at length 1.
  Vec2 direction;
  /// The room between them; below zero when they are pressed together.
  float gap;
  /// None for scenery.
  const Body* body;
};

/// Moves its object in physics steps, as far as its solid colliders allow, and places it smoothly in between.
/// It goes only where it is told or pushed: a collision leaves no drift or spin, and one that is told to stand braces
/// itself, so that walkers can't shove it. Setting the object's position teleports it. Inside scenery, it gets out.
class Body final : public Component {
 public:
  /// It keeps to it until told otherwise.
  void SetVelocity(Vec2 velocity) { _velocity = velocity; }
  /// Takes the place of the velocity for the next step, and lands exactly there if nothing is in the way. Within
  /// `OnPhysicsStep`, the position of a body that is moved like this is exact rather than smoothed.
  void MoveTo(Vec2 position);

  /// It passes through solids on these layers.
  LayerMask ExcludedLayers() const { return _excludedLayers; }
  void SetExcludedLayers(LayerMask layers);

  // For steering: the state after the last step, which the object's position trails by up to one.

  Vec2 SteppedPosition() const { return _position; }
  /// How far it really got in that step.
  Vec2 Travel() const { return _position - _previousPosition; }
  bool IsStanding() const { return _standing; }
  /// The circle that its solid collider fills. The radius is 0 without one.
  Vec2 SolidCenter() const { return _position + _solidOffset; }
  float SolidRadius() const { return _solidRadius; }
  /// Valid until the next call on any body.
  std::span<const Neighbour> Neighbours() const;

 private:
  friend class Physics;
  friend class Solver;
  friend class Triggers;

  int CreationOrder() const override { return kEngineOrder; }
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override { _mayBeTeleported = true; }

  void AlterColliders();
  /// Adopts the object's position if anyone else has changed it.
  void NoticeTeleport();
  void Teleport(Vec2 position);
  void PlaceObject(Vec2 position);
  /// Crowds are placed once a frame, for drawing. What flies or is moved to exact points is placed in every step too.
  bool IsPlacedEachStep() const { return _movedToPoints || _solidRadius == 0; }
  Vec2 SweptTravel() const { return IsPlacedEachStep() ? Travel() : Vec2(0); }
  /// Gives the velocity for the step that begins.
  Vec2 BeginMove();
  void EndMove(Vec2 reached);

  Vec2 _position{0};
  Vec2 _previousPosition{0};
  Vec2 _placedPosition{0};
  Vec2 _velocity{0};
  std::optional<Vec2> _nextPosition;
  Vec2 _solidOffset{0};
  float _solidRadius = 0;
  /// Of two that push each other, the lighter gives way more.
  float _mass = 1;
  LayerMask _excludedLayers;
  /// None until it has a solid collider.
  b2Body* _counterpart = nullptr;
  bool _mayBeTeleported = false;
  bool _movedToPoints = false;
  bool _standing = true;

  AUTHORED(Body, Component, _mass, _excludedLayers)
};

}  // namespace bk
