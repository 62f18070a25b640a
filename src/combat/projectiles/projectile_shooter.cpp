#include "combat/projectiles/projectile_shooter.h"

#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "level/waves/wave_manager.h"

namespace bk {

REGISTER_TYPE(ProjectileShooter)

void ProjectileShooter::SetAttackSpeedMultiplier(float multiplier) {
  if (multiplier > 0) _attackSpeedMultiplier = multiplier;
}

void ProjectileShooter::OnFrame() {
  if (!WaveManager::Instance().WaveInProgress()) {
    _attackIntervalTimeLeft = 0;
    return;
  }
  const bool wasReloading = _attackIntervalTimeLeft > 0;
  _attackIntervalTimeLeft -= Time::Delta();
  if (_attackIntervalTimeLeft >= 0) return;
  const TargetFinder& finder = GetTargetFinder();
  HealthSystem* target = finder.GetTarget();
  if (!target) return;

  Projectile& projectile = _projectilePrefab.SpawnAt(_projectileSpawnPoint->Position());
  projectile.Setup(*target, finder.TargetLayerMask(), GetDamage(), &GetEntity());
  OnProjectileSpawned.Raise(projectile);
  // In steady fire the rest of this frame counts towards the next shot, so the rate holds at any frame rate.
  _attackIntervalTimeLeft = CurrentAttackInterval() + (wasReloading ? _attackIntervalTimeLeft : 0);
  AudioManager::Instance().RequestPlaySound(_shootSound, Position());
}

}  // namespace bk
