/*
 * Looks up the hero's weapons and health through the level manager on each call and scales them
 * into shares. Nothing is cached here, so two calls may give different amounts.
 */
#include "powers/shared/hero_amounts.h"

#include "level/level_manager.h"

namespace bk {
namespace {

float PlainDamageOf(const Weapon& weapon) { return weapon.GetDamage().GetBaseDamageWithMultiplier()->amount; }

}  // namespace

Player& TheHero() { return LevelManager::Instance().GetPlayer(); }
HealthSystem& HeroHealth() { return TheHero().GetHealthSystem(); }
Weapon& HeroMeleeWeapon() { return TheHero().SpawnedMeleeWeapon(); }
Weapon& HeroRangedWeapon() { return TheHero().SpawnedRangedWeapon(); }

// A weapon whose damage is 20 after its own multiplier gives 8 for a multiplier of 0.4.
float MeleeDamageShare(float multiplier) { return PlainDamageOf(HeroMeleeWeapon()) * multiplier; }
float RangedDamageShare(float multiplier) { return PlainDamageOf(HeroRangedWeapon()) * multiplier; }
float MaxHealthShare(float multiplier) { return HeroHealth().MaxHealth() * multiplier; }

// Adds to the present values, so repeated calls stack: a chance of 10 raised by 5 becomes 15, not
// 10.5.
void AddHeroCrit(float chancePct, float damagePct) {
  for (const Weapon* weapon : {&HeroMeleeWeapon(), &HeroRangedWeapon()}) {
    Damage& damage = weapon->GetDamage();
    damage.SetCritChancePct(damage.CritChancePct() + chancePct);
    damage.SetCritDamagePct(damage.CritDamagePct() + damagePct);
  }
}

}  // namespace bk
