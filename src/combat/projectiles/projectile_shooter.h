/*
 * Holds the settings and the countdown of a shooter that fires when the countdown has run out, a
 * wave is in progress and its finder gives a target.
 */
#pragma once

#include "combat/projectiles/projectile.h"
#include "combat/targeting/target_finder.h"
#include "core/audio/audio_manager.h"

namespace bk {

/// Fires by itself through the night, at what the `TargetFinder` beside it finds and with the `Damage` beside it.
class ProjectileShooter final : public Component {
 public:
  /// With the projectile already set up.
  Event<Projectile&> OnProjectileSpawned;

  TargetFinder& GetTargetFinder() const { return Get<TargetFinder>(); }
  Damage& GetDamage() const { return Get<Damage>(); }
  float BaseAttackInterval() const { return _baseAttackInterval; }
  // Counts from the next shot on; a countdown already running keeps its length.
  void SetBaseAttackInterval(float seconds) { _baseAttackInterval = seconds; }
  float AttackSpeedMultiplier() const { return _attackSpeedMultiplier; }
  /// Ignores 0 or less.
  void SetAttackSpeedMultiplier(float multiplier);
  // A multiplier of 2 turns 1 second into 0.5. The setter refuses 0, which would divide by zero
  // here.
  float CurrentAttackInterval() const { return _baseAttackInterval / _attackSpeedMultiplier; }
  Template<Projectile> ProjectilePrefab() const { return _projectilePrefab; }
  void SetProjectilePrefab(Template<Projectile> projectile) { _projectilePrefab = projectile; }
  Entity& ProjectileSpawnPoint() const { return *_projectileSpawnPoint; }
  void SetProjectileSpawnPoint(Entity& point) { _projectileSpawnPoint = point; }
  void SetShootSound(AudioManager::SoundFX::Sound sound) { _shootSound = sound; }

 private:
  void OnFrame() override;

  float _baseAttackInterval = 1;
  float _attackSpeedMultiplier = 1;
  Template<Projectile> _projectilePrefab;
  Ref<Entity> _projectileSpawnPoint;
  AudioManager::SoundFX::Sound _shootSound = AudioManager::SoundFX::Sound::Bow;

  // Back to 0 between waves, so a new wave starts without a wait. With an interval of 1, a
  // countdown that ends at -0.02 makes the next one 0.98, but time spent waiting for a target
  // isn't carried over.
  float _attackIntervalTimeLeft = 0;

  AUTHORED(ProjectileShooter, Component, _baseAttackInterval, _attackSpeedMultiplier, _projectilePrefab,
           _projectileSpawnPoint, _shootSound)
};

}  // namespace bk
