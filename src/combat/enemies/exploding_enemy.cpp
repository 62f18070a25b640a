/*
 * Makes death the attack: Die sets off the blast before the base class's own death, and
 * SelfDestruct gets there by a hit on the enemy's own health. The two final classes differ in when
 * they call it, one on entering AttackTarget, the other at OnAttack.
 */
#include "combat/enemies/exploding_enemy.h"

#include "combat/hero/player.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "level/level_manager.h"

namespace bk {

REGISTER_TYPE(ExplodingEnemy)
REGISTER_TYPE(EnemyExplodingChasePlayer)
REGISTER_TYPE(EnemyExplodingUnit)

void ExplodingEnemy::Attack() {
  for (const Collider* collider : _explosionCollider->Overlapping(_damageLayerMask)) {
    if (auto* victim = collider->Find<HealthSystem>()) {
      victim->TakeDamage(GetDamage().GetDamage(victim->GetTargetType()), &GetEntity());
    }
  }
  PlaySound(AttackSound());
}

void ExplodingEnemy::Die() {
  Attack();
  Enemy::Die();
}

void ExplodingEnemy::SelfDestruct() {
  const Hit fatal = MakeHit(GetHealthSystem().MaxHealth());
  fatal->showDamageText = false;
  GetHealthSystem().TakeDamage(fatal, &GetEntity());
}

HealthSystem* EnemyExplodingChasePlayer::FindTarget() const {
  return LevelManager::Instance().GetPlayer().IsGhost() ? nullptr : Enemy::FindTarget();
}

void EnemyExplodingChasePlayer::ChangeState(State state) {
  Enemy::ChangeState(state);
  // Comes last, since the death may run within this call and the base's state change would then
  // land on top of it.
  if (state == State::AttackTarget) SelfDestruct();
}

void EnemyExplodingUnit::Act() {
  // Once the attack has begun, the base no longer acts, so nothing here walks it away.
  if (!_hasStartedAttack) Enemy::Act();
}

void EnemyExplodingUnit::ChangeState(State state) {
  // A thaw only lets the paused attack play on.
  if (_hasStartedAttack && state != State::Frozen) return;
  if (state == State::AttackTarget) _hasStartedAttack = true;
  Enemy::ChangeState(state);
}

}  // namespace bk
