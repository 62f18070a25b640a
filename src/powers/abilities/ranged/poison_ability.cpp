/*
 * Listens for the hits of each shot from the hero's ranged weapon, and poisons the targets that
 * live through a lucky one.
 */
#include "powers/abilities/ranged/poison_ability.h"

#include "engine/content/register.h"
#include "powers/shared/hero_amounts.h"

namespace bk {

REGISTER_TYPE(PoisonAbility)

Placeholders PoisonAbility::GetPlaceholders() const {
  return {{"chancePct", _chancePct}, {"duration", _duration}, {"damagePct", _damageFromRangedMultiplier, kAsPct}};
}

void PoisonAbility::SetUp() {
  HeroRangedWeapon().OnProjectileSpawned.Subscribe(
      this, [this](Projectile& shot) { shot.OnTargetsDamaged.Subscribe(this, &PoisonAbility::Envenom); });
}

void PoisonAbility::Envenom(const Projectile::TargetsDamagedEventArgs& hit) const {
  // One roll stands for the whole hit: a shot that hurts several targets poisons all the survivors
  // or none.
  if (!Roll()) return;
  for (const auto& [health, damage] : hit.damagedTargets) {
    // The shot itself may have killed this target.
    if (!health->IsAlive()) continue;
    damage->amount *= Current(_damageFromRangedMultiplier);
    health->Poison(damage, Current(_duration));
  }
}

}  // namespace bk
