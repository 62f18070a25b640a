/*
 * Weakens the hero once, on each trial's first frame: one trial forbids respawning, the others
 * scale both weapons' damage or the hero's health. Nothing here undoes a change or applies it
 * again.
 */
#include "powers/blood_trials/hero_trials.h"

#include "combat/hero/player.h"
#include "combat/hero/weapon.h"
#include "core/utilities/scaling.h"
#include "engine/content/register.h"
#include "powers/shared/hero_amounts.h"

namespace bk {

REGISTER_TYPE(HeroCantRespawn)
REGISTER_TYPE(HeroDealsLessDamage)
REGISTER_TYPE(HeroHasLessHealth)

void HeroCantRespawn::OnFirstFrame() { TheHero().SetBloodTrialHeroCanRespawn(false); }

void HeroDealsLessDamage::OnFirstFrame() {
  ScaleDamage(HeroMeleeWeapon().GetDamage(), _damageMultiplier);
  ScaleDamage(HeroRangedWeapon().GetDamage(), _damageMultiplier);
}

void HeroHasLessHealth::OnFirstFrame() { ScaleHealth(HeroHealth(), _healthMultiplier); }

}  // namespace bk
