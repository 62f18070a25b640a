/*
 * Runs a troop as a small state machine. OnFrame searches for a target on the unit's own beat,
 * then acts on the state: Idle waits for a target, MoveToTarget walks until it is in reach,
 * AttackTarget repeats swings, and FollowPlayer chases the hero without searching. The hit itself
 * comes from Attack, called at the hit frame of the animation, while the timer tells when a swing
 * is over. Selecting and placing are passed on to the spawner's whole group.
 */
#include "combat/troops/player_unit.h"

#include "combat/effects/material_handler.h"
#include "combat/hero/player.h"
#include "combat/targeting/target_finder.h"
#include "combat/troops/player_unit_spawner.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"

namespace bk {
namespace {

/// Of the room that it lacks, what a troop makes up in a second. Mostly sideways, where figures hide each other least.
constexpr Vec2 kShuffleRate{8, 2};
// A summed push no longer than this is ignored, which lets a group come to rest. With one
// neighbour and 0.95 of room, a gap of about 0.9 is enough.
constexpr float kSettled = 0.05F;

}  // namespace

REGISTER_TYPE(PlayerUnit)

PlayerUnitSpawner* PlayerUnit::GetPlayerUnitSpawner() const { return _playerUnitSpawner; }

void PlayerUnit::SetPlayerUnitSpawner(PlayerUnitSpawner& group) { _playerUnitSpawner = group; }

void PlayerUnit::HuntAnywhere() { GetTargetFinder().SetBaseSearchRadius(kInfinity); }

void PlayerUnit::Select() {
  if (_playerUnitSpawner) _playerUnitSpawner->SelectUnits();
}

void PlayerUnit::Unselect() {
  if (_playerUnitSpawner) _playerUnitSpawner->UnselectUnits();
}

void PlayerUnit::Place(Vec2 point) {
  if (_playerUnitSpawner) _playerUnitSpawner->PlaceUnits(point);
}

void PlayerUnit::FollowPlayer() {
  _finishAttackAnimationTimer.Stop();
  GetMaterialHandler().SelectOutline(true);
  Get<Body>().SetExcludedLayers(LayerMask::Named("Enemy") | LayerMask::Named("FlyingEnemy"));
  // OnFrame doesn't search in this state, so the target stays empty and a hit event that still
  // arrives does nothing in Attack.
  SetTarget(nullptr);
  Agent()->SetMaxSpeed(LevelManager::Instance().GetPlayer().MoveSpeed() * _followSpeedShare);
  ChangeState(State::FollowPlayer);
}

void PlayerUnit::StopFollowingPlayer() {
  Agent()->SetMaxSpeed(_normalMaxSpeed);
  GetMaterialHandler().SelectOutline(false);
  Get<Body>().SetExcludedLayers({});
  ChangeState(State::Idle);
}

void PlayerUnit::Attack() {
  HealthSystem* target = CurrentTarget();
  // There is no stepping out of a swing; but one that was meant for another only lands on what is in reach.
  if (!target || (target != _targetWhenAttackAnimationStarted && !IsInRange(*target))) return;
  DeliverHit(*target);
  PlaySound(AttackSound());
}

void PlayerUnit::OnFirstFrame() {
  LevelManager::Instance().OnPlayerUnitSpawned.Raise(*this);
  // StopFollowingPlayer puts this speed back after FollowPlayer has replaced it with a share of
  // the hero's.
  _normalMaxSpeed = Agent()->MaxSpeed();

  WaveManager& waves = WaveManager::Instance();
  // A troop raised late in the wave has missed the event, so the current state is asked first.
  if (waves.AllEnemiesSpawned()) {
    HuntAnywhere();
  } else {
    waves.OnAllEnemiesSpawned.Subscribe(this, &PlayerUnit::HuntAnywhere);
  }

  Unit::OnFirstFrame();
  // One multiplier serves both health and damage: 1.2 raises each by a fifth.
  if (!_overwriteTownUpgrades) Strengthen(TownUpgradeMultiplier(), TownUpgradeMultiplier());
  ChangeState(State::Idle);
}

void PlayerUnit::OnFrame() {
  if (_state != State::FollowPlayer) RetargetIfDue();

  switch (_state) {
    case State::Idle:
      if (CurrentTarget()) ChangeState(State::MoveToTarget);
      break;
    case State::MoveToTarget:
      CloseIn();
      break;
    case State::AttackTarget:
      Fight();
      break;
    case State::FollowPlayer: {
      const Vec2 hero = LevelManager::Instance().GetPlayer().Position();
      Agent()->SetDestination(hero);
      Face(hero);
      break;
    }
  }
}

void PlayerUnit::OnPhysicsStep() {
  if (_playerUnitSpawner && _state == State::Idle && !WaveManager::Instance().WaveInProgress()) MakeElbowRoom();
}

void PlayerUnit::MakeElbowRoom() {
  Body& body = Get<Body>();
  Vec2 push(0);
  // Each neighbour adds a push away from it, as long as the room it takes. One standing 0.75 to
  // the left, with 0.95 of room, adds 0.2 to the right, which the rate of 8 turns into 1.6 a
  // second.
  for (const Collider* near : Physics::OverlapCircle(Position(), _elbowRoom, LayerMask::Named("PlayerUnit"))) {
    const auto* other = near->Find<PlayerUnit>();
    if (!other) continue;
    const Vec2 away = body.SteppedPosition() - other->Get<Body>().SteppedPosition();
    push += Normalized(away) * std::max(0.0F, _elbowRoom - Length(away));
  }
  if (Length(push) > kSettled) body.MoveTo(body.SteppedPosition() + push * kShuffleRate * Time::kStep);
}

void PlayerUnit::Die() {
  // It leaves the group before its entity goes, so the spawner counts the loss at once and doesn't
  // keep a fallen unit in its list.
  if (_playerUnitSpawner) _playerUnitSpawner->RemoveUnit(*this);
  Unit::Die();
}

void PlayerUnit::ChangeState(State state) {
  _state = state;
  Agent()->SetStopped(state == State::Idle || state == State::AttackTarget);
  if (state == State::AttackTarget) {
    GetAnimator().PlayFromStart("Attack");
    // The clip has just been started from its beginning, so there is no delay to make up.
    BeginSwing(0);
  } else {
    GetAnimator().PlayFromStart(state == State::Idle ? "Idle" : "Move");
  }
}

void PlayerUnit::CloseIn() {
  const HealthSystem* target = CurrentTarget();
  if (!target) {
    ChangeState(State::Idle);
    return;
  }

  Face(target->Position());
  if (IsInRange(*target)) {
    ChangeState(State::AttackTarget);
  } else {
    // Set anew each frame, because the target may move and the nearest point on it with it.
    Agent()->SetDestination(ApproachPoint(*target));
  }
}

void PlayerUnit::Fight() {
  // Taken before the tick, while the time left is still known. With 0.010 s left and a frame of
  // 0.016 s, the swing ended 0.006 s ago, and a next swing of 0.5 s gets 0.494 s. It is negative
  // in the middle of a swing, but used just after the timer has finished.
  const float secondsLate = Time::Delta() - _finishAttackAnimationTimer.TimeLeft();
  _finishAttackAnimationTimer.Tick(Time::Delta());
  if (CurrentTarget()) Face(CurrentTarget()->Position());
  if (!_finishAttackAnimationTimer.IsFinished()) return;

  if (HasTargetInRange()) {
    BeginSwing(secondsLate);
  } else {
    ChangeState(CurrentTarget() ? State::MoveToTarget : State::Idle);
  }
}

// Needs a current target: starting the timer makes the weapon aim at it. The target is noted
// first, so that Attack can tell whether it has changed since.
void PlayerUnit::BeginSwing(float secondsLate) {
  _targetWhenAttackAnimationStarted = CurrentTarget();
  // The clip has looped on by itself, so the timer makes up what it lost to stay in step.
  _finishAttackAnimationTimer.Start(SwingLength() - secondsLate);
}

}  // namespace bk
