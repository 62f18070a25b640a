#pragma once

#include "combat/health/health_system.h"
#include "combat/hero/player.h"
#include "combat/hero/weapon.h"

// The running level's hero, and the amounts that powers take from him. They are asked for at the moment of use, so
// they include whatever has strengthened him since the level began.

namespace bk {

Player& TheHero();
HealthSystem& HeroHealth();
Weapon& HeroMeleeWeapon();
Weapon& HeroRangedWeapon();

/// Of the weapon's damage with its multiplier, but with no critical roll and no modifier for a kind of target.
float MeleeDamageShare(float multiplier);
float RangedDamageShare(float multiplier);
float MaxHealthShare(float multiplier);

/// To both weapons, in percentage points.
void AddHeroCrit(float chancePct, float damagePct);

}  // namespace bk
