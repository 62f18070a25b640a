/*
 * Places a turret where the hero stands, for one night at most, with health and shot damage that
 * are shares of his.
 */
#include "powers/specials/spawn_turret_special_attack.h"

#include "combat/effects/death_effect.h"
#include "combat/hero/player.h"
#include "combat/projectiles/projectile_shooter.h"
#include "engine/content/register.h"
#include "powers/shared/hero_amounts.h"
#include "powers/shared/one_night.h"

namespace bk {

REGISTER_TYPE(SpawnTurretSpecialAttack)

Placeholders SpawnTurretSpecialAttack::GetPlaceholders() const {
  return {{"cooldown", _cooldownTime},
          {"healthPct", _healthFromMaxHealthMultiplier, kAsPct},
          {"damagePct", _damageFromRangedMultiplier, kAsPct}};
}

void SpawnTurretSpecialAttack::Activate() {
  SpecialAttack::Activate();
  HealthSystem& turret = SpawnForOneNight(_turretPrefab, TheHero().Position());
  // Both shares are taken once, as the turret is placed, so strength that the hero gains later
  // doesn't reach it.
  turret.SetBaseHealth(MaxHealthShare(Current(_healthFromMaxHealthMultiplier)));
  turret.FindInChildren<ProjectileShooter>()->GetDamage().SetBaseDamage(
      RangedDamageShare(Current(_damageFromRangedMultiplier)));
  // Only running out of health leads here, so a turret removed at dawn leaves no death effect.
  turret.OnHealthDepleted.Subscribe(this, [this, &turret] {
    turret.GetEntity().Destroy();
    _turretDeathEffect.SpawnAt(turret.Position());
  });
}

}  // namespace bk
