/*
 * Uses one search for wounded allies both to decide whether a heal is of use and to carry it out,
 * so the list is made anew when the spell takes effect. A spotted hero comes before other targets.
 */
#include "combat/enemies/enemy_healer.h"

#include "combat/effects/heal_ring.h"
#include "combat/effects/text_move_up_canvas_ui.h"
#include "combat/enemies/hero_lookout.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"

namespace bk {

REGISTER_TYPE(EnemyHealer, OnHeal)

void EnemyHealer::OnCreate() {
  Enemy::OnCreate();
  _heroTargetFinder->SetBaseSearchRadius(AttackRange());
}

HealthSystem* EnemyHealer::FindTarget() const {
  HealthSystem* hero = SpotHero(*_heroTargetFinder);
  return hero ? hero : Enemy::FindTarget();
}

std::vector<HealthSystem*> EnemyHealer::DamagedAllies() const {
  std::vector<HealthSystem*> damaged;
  for (const Collider* collider : Physics::OverlapCircle(Position(), _radius, _healLayerMask)) {
    auto* ally = collider->Find<Enemy>();
    // Leaves itself out too, being a healer.
    if (ally && !As<EnemyHealer>(ally) && !ally->GetHealthSystem().IsFull())
      damaged.push_back(&ally->GetHealthSystem());
  }
  return damaged;
}

void EnemyHealer::OnHeal() {
  for (HealthSystem* ally : DamagedAllies()) {
    // Worked out before the heal: at 35 of 100 it heals and shows 65.
    HealWithPopup(*ally, ally->MaxHealth() - ally->CurrentHealth(), _textEffectPrefab);
    // The sum can round to a hair below full, which would still count as a wound.
    ally->HealFully();
  }
  // Spreads even if nobody was left to heal.
  SpreadHealRing(*_healAreaEffect, Position(), _radius);
}

}  // namespace bk
