/*
 * Raises the hero's critical chance and damage once, at set-up; a value still locked at the item's
 * tier adds 0.
 */
#include "powers/abilities/hero/crit_ring_ability.h"

#include "engine/content/register.h"
#include "powers/shared/hero_amounts.h"

namespace bk {

REGISTER_TYPE(CritRingAbility)

Placeholders CritRingAbility::GetPlaceholders() const {
  return {{"critChancePct", _extraCritChancePct}, {"critDamagePct", _extraCritDamagePct}};
}

void CritRingAbility::SetUp() { AddHeroCrit(Current(_extraCritChancePct), Current(_extraCritDamagePct)); }

}  // namespace bk
