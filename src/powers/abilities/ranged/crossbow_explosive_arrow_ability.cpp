/*
 * Rolls once for each shot that the hero's ranged weapon spawns, and turns a lucky one into an
 * area shot with the current tier's explosion and damage. An unlucky shot is left untouched.
 */
#include "powers/abilities/ranged/crossbow_explosive_arrow_ability.h"

#include "combat/health/area_damage.h"
#include "combat/projectiles/projectile.h"
#include "core/utilities/scaling.h"
#include "engine/content/register.h"
#include "powers/shared/hero_amounts.h"
#include "powers/shared/night_hooks.h"

namespace bk {

REGISTER_TYPE(CrossbowExplosiveArrowAbility)

Placeholders CrossbowExplosiveArrowAbility::GetPlaceholders() const {
  return {{"chancePct", _chancePct}, {"damagePct", _damageMultiplier, kAsPct}};
}

void CrossbowExplosiveArrowAbility::SetUp() {
  HookEachNight(this, HeroRangedWeapon().OnProjectileSpawned, &CrossbowExplosiveArrowAbility::Prime);
}

void CrossbowExplosiveArrowAbility::Prime(Projectile& shot) const {
  if (!Roll()) return;
  shot.SetExplosionPrefab(Current(_explosionPrefab));
  shot.SetDealsAreaDamage(true);
  // The 1.0F is for tiers without a multiplier, since scaling by 1 changes nothing.
  ScaleDamage(shot.GetDamage(), Current(_damageMultiplier, 1.0F));
}

}  // namespace bk
