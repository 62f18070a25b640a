/*
 * Replaces enemies hit by the hero's ranged shots with chickens, which count as enemies of the
 * wave. Hex rolls for each damaged target, Transform spawns the chicken and kills the original,
 * and Burst hands out the rewards when the chicken dies. The list of spawned chickens ties these
 * together through the night.
 */
#include "powers/abilities/ranged/magic_staff_spawn_weak_mob_ability.h"

#include <algorithm>

#include "combat/enemies/enemy.h"
#include "combat/health/area_damage.h"
#include "core/audio/audio_manager.h"
#include "engine/content/register.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "powers/shared/explosion.h"
#include "powers/shared/hero_amounts.h"
#include "powers/shared/night_hooks.h"

namespace bk {

REGISTER_TYPE(MagicStaffSpawnWeakMobAbility)

Placeholders MagicStaffSpawnWeakMobAbility::GetPlaceholders() const {
  return {{"chancePct", _chancePct},
          {"damagePct", _explosionDamageFromRangedMultiplier, kAsPct},
          {"coins", _coinsFromKillingChicken}};
}

void MagicStaffSpawnWeakMobAbility::SetUp() {
  HookEachNight(this, HeroRangedWeapon().OnProjectileSpawned, [this](Projectile& shot) {
    shot.OnTargetsDamaged.Subscribe(this, &MagicStaffSpawnWeakMobAbility::Hex);
  });
  WaveManager::Instance().OnWaveWon.Subscribe(this, [this] { _spawnedChickens.clear(); });
}

void MagicStaffSpawnWeakMobAbility::Hex(const Projectile::TargetsDamagedEventArgs& hit) {
  for (const DamagedTarget& target : hit.damagedTargets) {
    // The roll is made for each target separately, so one shot that hits three enemies may change
    // none, some or all of them.
    if (Roll() && CanTransform(*target.healthSystem)) Transform(*target.healthSystem);
  }
}

bool MagicStaffSpawnWeakMobAbility::CanTransform(const HealthSystem& target) const {
  // The shot's own damage may already have killed the target, and a chicken must not be turned
  // into a chicken again.
  return target.IsAlive() && !target.GetTargetType().Has(TargetType::Type::Flying) &&
         std::ranges::none_of(_spawnedChickens, [&target](const HealthSystem* chicken) { return chicken == &target; });
}

void MagicStaffSpawnWeakMobAbility::Transform(HealthSystem& target) {
  // The chicken joins the night before the target leaves it, or the last enemy's death would bring the dawn.
  Enemy& chicken = _chickenPrefab.SpawnAt(target.Position());
  _spawnedChickens.emplace_back(chicken.GetHealthSystem());
  WaveManager::Instance().AddEnemy(chicken);
  // Once only, so one chicken can't explode or pay twice.
  chicken.GetHealthSystem().OnHealthDepleted.SubscribeOnce(this, &MagicStaffSpawnWeakMobAbility::Burst);

  // The hit is worth just the health that the target has left, 35 for one at 35, and is dealt in
  // the hero's name. Its damage text is hidden, as it isn't a blow the player struck.
  const Hit doom = MakeHit(target.CurrentHealth());
  doom->showDamageText = false;
  target.TakeDamage(doom, &TheHero().GetEntity());
  AudioManager::Instance().RequestPlaySound(FxSound::Chicken, chicken.Position());
}

void MagicStaffSpawnWeakMobAbility::Burst(const HealthSystem::HealthDepletedEventArgs& death) const {
  // Explosion and coins are unlocked separately, so a tier may give either one without the other.
  if (IsUnlocked(_explosionDamageFromRangedMultiplier)) {
    Explode(_explosionPrefab, death.healthSystem.Position(), _targetLayerMask,
            RangedDamageShare(Current(_explosionDamageFromRangedMultiplier)));
  }
  if (IsUnlocked(_coinsFromKillingChicken)) LevelManager::Instance().AddMoney(Current(_coinsFromKillingChicken));
}

}  // namespace bk
