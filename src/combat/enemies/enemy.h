#pragma once

#include "combat/movement/moveable.h"
#include "combat/units/unit.h"

namespace bk {

/// One of the horde. It marches on the town hall and fights what it finds on the way; each kind overrides the steps
/// of that pattern in which it differs.
class Enemy : public Unit {
 public:
  /// No kind uses them all.
  enum class State { MoveToTownHall, MoveToTarget, AttackTarget, Frozen, ChaseHero, Idle, Cast };

  State CurrentState() const { return _currentState; }
  IMoveable& GetMoveable() const { return *_moveable; }
  /// Whether it has stopped for a target within its reach.
  bool IsFighting() const;

  /// Freezes add up.
  void Freeze(float seconds);
  float FrozenTimeRemaining() const { return _frozenTimeRemaining; }
  bool IsFrozen() const { return _frozenTimeRemaining > 0; }

  /// Hits its target through the `IAttack` on its object, unless that has got out of range.
  void Attack() override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  HealthSystem* FindTarget() const override;

  /// One frame's doing, unless it is frozen.
  virtual void Act();
  /// What it should be doing now, by its target and its reach.
  virtual State ChooseState();
  virtual State StateWithoutTarget() const { return State::MoveToTownHall; }
  /// Starts the state's animation, and stops for a state that stands.
  virtual void ChangeState(State state);

  void WalkTo(const HealthSystem& target);
  bool IsWallBetween(Vec2 point) const;

 private:
  void Thaw();
  /// The first building on the line to the point, if that is a wall.
  HealthSystem* WallBetween(Vec2 point) const;

  State _currentState = State::MoveToTownHall;
  float _frozenTimeRemaining = 0;
  /// A sibling component, so it lives as long as this does.
  IMoveable* _moveable = nullptr;

  AUTHORED(Enemy, Unit)
};

}  // namespace bk
