/*
 * Delivers a hit either at once, by taking health from the target, or later, through a spawned
 * projectile that is handed the same target, layers, damage and attacker.
 */
#include "combat/attacks/attack.h"

#include "combat/projectiles/projectile.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(MeleeAttack)
REGISTER_TYPE(ProjectileAttack)

void MeleeAttack::Attack(HealthSystem& target, LayerMask /*targetLayers*/, const Damage& damage, Entity* attacker) {
  target.TakeDamage(damage.GetDamage(target.GetTargetType()), attacker);
}

void ProjectileAttack::Attack(HealthSystem& target, LayerMask targetLayers, const Damage& damage, Entity* attacker) {
  _projectilePrefab.SpawnAt(_projectileSpawnPoint->Position()).Setup(target, targetLayers, damage, attacker);
}

}  // namespace bk
