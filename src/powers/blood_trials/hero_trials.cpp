#include "powers/blood_trials/hero_trials.h"

#include "combat/hero/player.h"
#include "combat/hero/weapon.h"
#include "engine/content/register.h"
#include "powers/shared/hero_amounts.h"

namespace bk {

REGISTER_TYPE(HeroCantRespawn)
REGISTER_TYPE(HeroDealsLessDamage)
REGISTER_TYPE(HeroHasLessHealth)

void HeroCantRespawn::OnFirstFrame() { TheHero().SetBloodTrialHeroCanRespawn(false); }

void HeroDealsLessDamage::OnFirstFrame() {
  for (Damage* damage : {&HeroMeleeWeapon().GetDamage(), &HeroRangedWeapon().GetDamage()}) {
    damage->SetDamageMultiplier(damage->DamageMultiplier() * _damageMultiplier);
  }
}

void HeroHasLessHealth::OnFirstFrame() {
  HeroHealth().SetHealthMultiplier(HeroHealth().HealthMultiplier() * _healthMultiplier);
}

}  // namespace bk
