/*
 * Starts and runs the chase after the hero. A hit from him sets the target, the time and the
 * state, then each Act counts the time down until IsChaseOver ends it and ChooseState picks what
 * follows. In every other state the base class acts.
 */
#include "combat/enemies/enemy_standard.h"

#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"

namespace bk {

REGISTER_TYPE(EnemyStandard)

void EnemyStandard::ReactToHit(const HealthSystem::DamageTakenEventArgs& hit) {
  Enemy::ReactToHit(hit);
  if (!_chaseWhenDamagedByHero || !hit.attacker || CurrentState() == State::Frozen) return;

  auto* attacker = hit.attacker->Find<HealthSystem>();
  if (!attacker || !attacker->GetTargetType().IsHero() || IsWallBetween(attacker->Position())) return;

  SetTarget(attacker);
  // Each further hit that gets this far refills the time, so with 5 seconds the chase lasts at
  // most 5 after the last one.
  _chaseHeroTimeRemaining = _chaseHeroDuration;
  ChangeState(State::ChaseHero);
}

void EnemyStandard::Act() {
  if (CurrentState() != State::ChaseHero) {
    Enemy::Act();
    return;
  }

  _chaseHeroTimeRemaining -= Time::Delta();
  // Checked first, because it also catches a missing target, which the branches below dereference.
  if (IsChaseOver()) {
    ChangeState(ChooseState());
  } else if (HasTargetInRange()) {
    GetMoveable().StopMovement();
    GetAnimator().Play("Attack");
    Face(CurrentTarget()->Position());
  } else {
    GetAnimator().Play("Move");
    WalkTo(*CurrentTarget());
  }
}

bool EnemyStandard::IsChaseOver() const {
  const HealthSystem* hero = CurrentTarget();
  // As a ghost, the hero has his collider off.
  return !hero || !hero->HitCollider().IsEnabled() || _chaseHeroTimeRemaining <= 0 || IsWallBetween(hero->Position());
}

}  // namespace bk
