#include "combat/enemies/enemy_healer.h"

#include "combat/effects/text_move_up_canvas_ui.h"
#include "combat/enemies/hero_lookout.h"
#include "engine/animation/tween.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"

namespace bk {
namespace {

constexpr float kRingSeconds = 0.4F;

}  // namespace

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
    if (ally && !As<EnemyHealer>(ally) && !ally->GetHealthSystem().IsFull())
      damaged.push_back(&ally->GetHealthSystem());
  }
  return damaged;
}

void EnemyHealer::OnHeal() {
  for (HealthSystem* ally : DamagedAllies()) {
    HealWithPopup(*ally, ally->MaxHealth() - ally->CurrentHealth(), _textEffectPrefab);
    // The sum can round to a hair below full, which would still count as a wound.
    ally->HealFully();
  }
  ShowHealArea();
}

void EnemyHealer::ShowHealArea() {
  Entity& ring = _healAreaEffect->GetEntity();
  ring.SetPosition(Position());
  ring.SetLocalScale(0);
  _healAreaEffect->SetAlpha(1);
  ring.Show();
  TweenScale(ring, 2 * _radius, kRingSeconds).WithEase(Ease::OutCubic);
  TweenAlpha(*_healAreaEffect, 0, kRingSeconds).OnComplete([&ring] { ring.Hide(); });
}

}  // namespace bk
