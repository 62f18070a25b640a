/*
 * Each hit the hero's melee weapon deals passes through RaiseGhost. When the hit leaves its
 * receiver dead and the chance roll succeeds, a troop is summoned where the victim stood, with
 * health and damage worked out at that moment from the current tier's multipliers.
 */
#include "powers/abilities/melee/sword_spawn_ghost_ability.h"

#include "combat/troops/player_unit.h"
#include "engine/content/register.h"
#include "powers/shared/hero_amounts.h"
#include "powers/shared/night_hooks.h"
#include "powers/shared/one_night.h"

namespace bk {

REGISTER_TYPE(SwordSpawnGhostAbility)

Placeholders SwordSpawnGhostAbility::GetPlaceholders() const {
  return {{"chancePct", _chancePct},
          {"damagePct", _damageFromMeleeMultiplier, kAsPct},
          {"healthPct", _healthFromMaxHealthMultiplier, kAsPct}};
}

void SwordSpawnGhostAbility::SetUp() {
  HookEachNight(this, HeroMeleeWeapon().OnMeleeDamageDealt, &SwordSpawnGhostAbility::RaiseGhost);
}

void SwordSpawnGhostAbility::RaiseGhost(const Weapon::OnMeleeDamageDealtEventArgs& hit) const {
  // The roll comes second, so a hit that leaves its receiver alive doesn't use one up.
  if (hit.recieverHealthSystem.IsAlive() || !Roll()) return;
  // Of the bare weapon: a passing buff of the hero's isn't handed on for the whole night.
  const float damage = HeroMeleeWeapon().GetDamage().BaseDamage() * Current(_damageFromMeleeMultiplier);
  SummonTroop(_ghostPrefab, hit.recieverHealthSystem.Position(),
              MaxHealthShare(Current(_healthFromMaxHealthMultiplier)), damage);
}

}  // namespace bk
