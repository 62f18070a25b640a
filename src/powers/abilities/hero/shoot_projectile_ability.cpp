/*
 * Fires a volley of homing shots at each `Act`, and lets each shot pick its own random target as
 * it leaves, so that one volley can spread over several enemies.
 */
#include "powers/abilities/hero/shoot_projectile_ability.h"

#include "combat/projectiles/projectile.h"
#include "combat/targeting/target_finder.h"
#include "engine/content/register.h"
#include "powers/shared/hero_amounts.h"
#include "powers/shared/homing_shots.h"

namespace bk {

REGISTER_TYPE(ShootProjectileAbility)

Placeholders ShootProjectileAbility::GetPlaceholders() const {
  return {{"interval", _interval}, {"damagePct", _damageFromRangedMultiplier, kAsPct}, {"spawnAmount", _spawnAmount}};
}

void ShootProjectileAbility::SetUp() {
  // This override hides the base's set-up, so it has to call it.
  PeriodicAbility::SetUp();
  Get<TargetFinder>().SetSearchPoint(TheHero().GetEntity());
  // The range is read once, here; a later change to it is not passed on to the finder.
  Get<TargetFinder>().SetBaseSearchRadius(HeroRangedWeapon().AttackRange());
}

void ShootProjectileAbility::Act() {
  Run(FireVolley(Current(_spawnAmount), [this] { Shoot(); }));
}

void ShootProjectileAbility::Shoot() const {
  const auto& finder = Get<TargetFinder>();
  HealthSystem* target = finder.GetRandomTarget();
  // With nobody in reach this shot is dropped, and the rest of the volley still tries.
  if (!target) return;
  FireHoming(_projectilePrefab, TheHero().SpawnedMount().AbilityProjectileSpawnPoint().Position(), *target,
             finder.TargetLayerMask(), RangedDamageShare(Current(_damageFromRangedMultiplier)));
}

}  // namespace bk
