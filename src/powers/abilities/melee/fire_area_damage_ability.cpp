/*
 * When a melee hit at night passes the roll, spawns a fire pool where the target stands and gives
 * it the damage and duration of the current tier.
 */
#include "powers/abilities/melee/fire_area_damage_ability.h"

#include "engine/content/register.h"
#include "powers/shared/area_damage_over_time.h"
#include "powers/shared/hero_amounts.h"
#include "powers/shared/night_hooks.h"

namespace bk {

REGISTER_TYPE(FireAreaDamageAbility)

Placeholders FireAreaDamageAbility::GetPlaceholders() const {
  return {{"chancePct", _chancePct}, {"duration", _duration}, {"damagePct", _damageFromMeleeMultiplier, kAsPct}};
}

void FireAreaDamageAbility::SetUp() {
  HookEachNight(this, HeroMeleeWeapon().OnMeleeDamageDealt, &FireAreaDamageAbility::Ignite);
}

void FireAreaDamageAbility::Ignite(const Weapon::OnMeleeDamageDealtEventArgs& hit) const {
  if (!Roll()) return;
  AreaDamageOverTime& pool = _fireaAOE.SpawnAt(hit.recieverHealthSystem.Position());
  // The share is worked out as the pool is lit, so each pool keeps the damage of its own moment.
  pool.SetDamageAmount(MeleeDamageShare(Current(_damageFromMeleeMultiplier)));
  pool.DurationTimer().SetDuration(Current(_duration));
}

}  // namespace bk
