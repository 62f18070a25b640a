#include "powers/abilities/melee/life_steal_ability.h"

#include "combat/effects/text_move_up_canvas_ui.h"
#include "engine/content/register.h"
#include "powers/shared/hero_amounts.h"

namespace bk {

REGISTER_TYPE(LifeStealAbility)

Placeholders LifeStealAbility::GetPlaceholders() const {
  return {
      {"chancePct", _chancePct}, {"healPct", _healFromMeleeMultiplier, kAsPct}, {"critChancePct", _extraCritChancePct}};
}

void LifeStealAbility::SetUp() {
  HeroMeleeWeapon().OnMeleeDamageDealt.Subscribe(this, &LifeStealAbility::Drain);
  AddHeroCrit(Current(_extraCritChancePct), 0);
}

void LifeStealAbility::Drain(const Weapon::OnMeleeDamageDealtEventArgs& hit) const {
  // His own blow can fell him, by setting off a keg. A heal must not leave him a ghost with health.
  if (HeroHealth().IsFull() || TheHero().IsGhost() || !Roll()) return;
  HealWithPopup(HeroHealth(), hit.damageInfo->amount * Current(_healFromMeleeMultiplier), _textEffectPrefab);
}

}  // namespace bk
