/*
 * Rolls each time the hero takes damage and, on success, freezes the attacker; damage without an
 * attacker freezes nobody.
 */
#include "powers/abilities/hero/frozen_armor_ability.h"

#include "engine/content/register.h"
#include "powers/shared/hero_amounts.h"

namespace bk {

REGISTER_TYPE(FrozenArmorAbility)

void FrozenArmorAbility::SetUp() {
  HeroHealth().OnDamageTaken.Subscribe(this, [this](const HealthSystem::DamageTakenEventArgs& hit) {
    if (Roll() && hit.attacker) Freeze(*hit.attacker);
  });
}

}  // namespace bk
