/*
 * Follows each shot of the hero's ranged weapon from spawn to hit, and freezes the survivors of a
 * lucky one.
 */
#include "powers/abilities/ranged/bow_freeze_explosion_ability.h"

#include "engine/content/register.h"
#include "powers/shared/hero_amounts.h"
#include "powers/shared/night_hooks.h"

namespace bk {

REGISTER_TYPE(BowFreezeExplosionAbility)

void BowFreezeExplosionAbility::SetUp() {
  HookEachNight(this, HeroRangedWeapon().OnProjectileSpawned, &BowFreezeExplosionAbility::Enchant);
}

void BowFreezeExplosionAbility::Enchant(Projectile& shot) {
  shot.OnTargetsDamaged.Subscribe(this, &BowFreezeExplosionAbility::Chill);
  if (Current(_shotsExplode) && Roll()) shot.SetDealsAreaDamage(true);
}

void BowFreezeExplosionAbility::Chill(const Projectile::TargetsDamagedEventArgs& hit) const {
  // For exploding shots the roll was made in Enchant, and the area flag carries its result here,
  // so burst and freeze go together.
  if (Current(_shotsExplode) ? hit.projectile.DealsAreaDamage() : Roll()) FreezeSurvivors(hit.damagedTargets);
}

}  // namespace bk
