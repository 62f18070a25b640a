/*
 * Runs one enemy as a state machine. Each frame it renews its target if due, then either counts
 * down a freeze or acts: the state is chosen from target and reach, a change of state sets up
 * animation and standing still, and an unchanged one walks or turns. Kinds override the choice,
 * the change or the whole act, so a new state must go through the virtual state change to reach
 * them.
 */
#include "combat/enemies/enemy.h"

#include "combat/attacks/attack.h"
#include "combat/buildings/town_hall.h"
#include "combat/effects/material_handler.h"
#include "combat/targeting/target_finder.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "level/level_manager.h"

namespace bk {
namespace {

bool IsWall(const Component& part) { return part.GetEntity().Tag() == "Wall"; }

}  // namespace

REGISTER_TYPE(Enemy)

void Enemy::OnCreate() {
  Unit::OnCreate();
  _moveable = &Get<IMoveable>();
}

void Enemy::OnFirstFrame() {
  Unit::OnFirstFrame();
  LevelManager& level = LevelManager::Instance();
  Strengthen(level.EnemyDifficultyMultiplier(), level.EnemyDifficultyMultiplier());
  // A power can catch it in the very frame that it appears.
  if (_currentState != State::Frozen) ChangeState(StateWithoutTarget());
  level.OnEnemySpawned.Raise(*this);
}

void Enemy::OnFrame() {
  // Goes on while frozen, so that a thaw chooses by a recent target.
  if (_currentState != State::ChaseHero) RetargetIfDue();

  if (_currentState != State::Frozen) {
    Act();
  } else {
    _frozenTimeRemaining -= Time::Delta();
    if (!IsFrozen()) Thaw();
  }
}

void Enemy::Act() {
  // A change takes up the frame; walking starts in the next one.
  if (const State next = ChooseState(); next != _currentState) {
    ChangeState(next);
  } else if (_currentState == State::MoveToTarget) {
    WalkTo(*CurrentTarget());
  } else if (_currentState == State::AttackTarget) {
    Face(CurrentTarget()->Position());
  } else if (_currentState == State::MoveToTownHall) {
    if (const TownHall* hall = LevelManager::Instance().SpawnedTownHall()) WalkTo(hall->GetHealthSystem());
  }
}

Enemy::State Enemy::ChooseState() {
  if (!CurrentTarget()) return StateWithoutTarget();
  return HasTargetInRange() ? State::AttackTarget : State::MoveToTarget;
}

void Enemy::ChangeState(State state) {
  _currentState = state;
  switch (state) {
    case State::MoveToTownHall:
    case State::MoveToTarget:
      GetAnimator().PlayFromStart("Move");
      break;
    case State::Idle:
      _moveable->StopMovement();
      GetAnimator().PlayFromStart("Move");
      break;
    case State::AttackTarget:
      _moveable->StopMovement();
      GetAnimator().PlayFromStart("Attack");
      break;
    case State::Frozen:
    case State::Cast:
      _moveable->StopMovement();
      // No clip starts here: frost holds the current pose, and a caster plays its spell itself.
      break;
    case State::ChaseHero:
      break;
  }
}

void Enemy::WalkTo(const HealthSystem& target) {
  _moveable->MoveTowards(ApproachPoint(target));
  Face(target.Position());
}

bool Enemy::IsFighting() const {
  return (_currentState == State::AttackTarget || _currentState == State::ChaseHero) && HasTargetInRange();
}

void Enemy::Attack() {
  if (!HasTargetInRange()) return;
  Get<IAttack>().Attack(*CurrentTarget(), GetTargetFinder().TargetLayerMask(), GetDamage(), &GetEntity());
  PlaySound(AttackSound());
}

HealthSystem* Enemy::FindTarget() const {
  HealthSystem* target = Unit::FindTarget();
  // Paths lead through walls. One that passes over what is nearest for a favourite would push against a wall for ever,
  // so it breaks the wall in its way; never one that it has already got past.
  if (target && Agent() && !GetTargetFinder().PriorityTargetTypes().empty() && !IsInRange(*target)) {
    // With the target in reach the wall doesn't matter, and a wall still out of reach is left for
    // a later search.
    if (HealthSystem* wall = WallBetween(target->Position()); wall && IsInRange(*wall)) return wall;
  }
  return target;
}

HealthSystem* Enemy::WallBetween(Vec2 point) const {
  const std::optional<LineHit> hit = Physics::LineCast(Position(), point, LayerMask::Named("Building"));
  // Any other building hit first ends the search, even with a wall behind it.
  return hit && IsWall(*hit->collider) ? hit->collider->Find<HealthSystem>() : nullptr;
}

bool Enemy::IsWallBetween(Vec2 point) const { return WallBetween(point) != nullptr; }

void Enemy::Freeze(float seconds) {
  // The timer can end below zero: from -0.01 a freeze of 2 gives 2, while 1.5 still left gives
  // 3.5.
  _frozenTimeRemaining = std::max(_frozenTimeRemaining, 0.0F) + seconds;
  GetAnimator().SetEnabled(false);
  GetMaterialHandler().Freeze(true);
  ChangeState(State::Frozen);
}

void Enemy::Thaw() {
  GetAnimator().SetEnabled(true);
  GetMaterialHandler().Freeze(false);
  // Comes after the animator is back on, as the new state may start its clip at once.
  ChangeState(ChooseState());
}

}  // namespace bk
