/*
 * Sizes the hero finder to the attack range on creation; each target search asks it first and
 * falls back on the usual one.
 */
#include "combat/enemies/enemy_beast.h"

#include "combat/enemies/hero_lookout.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(EnemyBeast)

void EnemyBeast::OnCreate() {
  Enemy::OnCreate();
  _heroTargetFinder->SetBaseSearchRadius(AttackRange());
}

HealthSystem* EnemyBeast::FindTarget() const {
  HealthSystem* hero = SpotHero(*_heroTargetFinder);
  return hero ? hero : Enemy::FindTarget();
}

}  // namespace bk
