#pragma once

#include "combat/targeting/selectable.h"
#include "combat/units/unit.h"
#include "core/utilities/timer.h"

namespace bk {

class PlayerUnitSpawner;

/// A troop. It holds its ground until an enemy comes in sight, and sees every swing through once it has begun it.
/// When the night's last enemy has appeared, it hunts across the whole island.
class PlayerUnit : public Unit, public ISelectable {
 public:
  enum class State { Idle, MoveToTarget, AttackTarget, FollowPlayer };

  State CurrentState() const { return _state; }
  /// None for a unit that a power has summoned.
  PlayerUnitSpawner* GetPlayerUnitSpawner() const;
  void SetPlayerUnitSpawner(PlayerUnitSpawner& group);
  bool OverwriteTownUpgrades() const { return _overwriteTownUpgrades; }
  /// Set before its first frame, it keeps the town's upgrade from strengthening the unit.
  void SetOverwriteTownUpgrades(bool overwrite) { _overwriteTownUpgrades = overwrite; }
  /// Runs once for each swing.
  Timer& FinishAttackAnimationTimer() { return _finishAttackAnimationTimer; }

  /// Widens its search to the whole level; what is near still comes first.
  void HuntAnywhere();

  // These act on its whole group, and do nothing without one.
  void Select() override;
  void Unselect() override;
  void Place(Vec2 point) override;

  /// Drops the fight and runs after the hero, straight through the enemy.
  void FollowPlayer();
  void StopFollowingPlayer();

  void Attack() override;

 protected:
  virtual float TownUpgradeMultiplier() const = 0;
  virtual void DeliverHit(HealthSystem& target) = 0;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void Die() override;

  /// Shuffles away from the troops beside it, so that a group at rest can be counted.
  void MakeElbowRoom();
  void ChangeState(State state);
  void CloseIn();
  void Fight();
  void BeginSwing(float secondsLate);

  bool _overwriteTownUpgrades = false;
  /// Its speed behind the hero, as a share of his.
  float _followSpeedShare = 1;
  /// How far it stands from other troops by day.
  float _elbowRoom = 0.95F;

  State _state = State::Idle;
  Ref<PlayerUnitSpawner> _playerUnitSpawner;
  Ref<HealthSystem> _targetWhenAttackAnimationStarted;
  float _normalMaxSpeed = 0;
  Timer _finishAttackAnimationTimer{0};

  AUTHORED(PlayerUnit, Unit, _overwriteTownUpgrades, _followSpeedShare, _elbowRoom)
};

}  // namespace bk
