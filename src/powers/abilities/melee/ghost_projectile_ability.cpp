/*
 * A melee kill that passes the roll fires a volley, and each shot of it begins a chain.
 * `StartChain` sends a wisp from above the hero; when it hits, `ContinueChain` sends the next from
 * above the victim. Both go through `PickTarget` and `Fire`, which counts the wisps.
 */
#include "powers/abilities/melee/ghost_projectile_ability.h"

#include "combat/targeting/target_finder.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "level/waves/wave_manager.h"
#include "powers/shared/hero_amounts.h"
#include "powers/shared/homing_shots.h"

namespace bk {
namespace {

constexpr Vec2 kAboveHero{0, 1};
constexpr Vec2 kAboveVictim{0, 0.5F};

}  // namespace

REGISTER_TYPE(GhostProjectileAbility)

void GhostProjectileAbility::OnFirstFrame() {
  // A won wave stops a volley that is still being fired.
  WaveManager::Instance().OnWaveWon.Subscribe(this, &Component::StopSequences);
  HeroMeleeWeapon().OnMeleeDamageDealt.Subscribe(this, &GhostProjectileAbility::StartVolley);
  Get<TargetFinder>().SetSearchPoint(TheHero().GetEntity());
}

void GhostProjectileAbility::StartVolley(const Weapon::OnMeleeDamageDealtEventArgs& hit) {
  if (hit.recieverHealthSystem.IsAlive() || !MyUtilities::ChanceSuccess(_chancePct)) return;
  Run(FireVolley(_spawnAmount, [this] { StartChain(); }));
}

HealthSystem* GhostProjectileAbility::PickTarget() const {
  int count = 0;
  HealthSystem* target = Get<TargetFinder>().GetRandomTarget(&count);
  // With a single enemy in reach a wisp would have nowhere to leap.
  return count >= 2 ? target : nullptr;
}

void GhostProjectileAbility::StartChain() {
  HealthSystem* target = PickTarget();
  if (!target) return;
  _timesSpawned = 0;
  Fire(*target, TheHero().Position() + kAboveHero);
}

void GhostProjectileAbility::ContinueChain(const Projectile::TargetsDamagedEventArgs& hit) {
  // For a lone chain with `_spawnTimes` at 3, hits at counts 1 and 2 send another wisp, and the
  // hit at 3 ends it.
  if (hit.damagedTargets.empty() || static_cast<float>(_timesSpawned) >= _spawnTimes) return;
  if (HealthSystem* target = PickTarget())
    Fire(*target, hit.damagedTargets.front().healthSystem->Position() + kAboveVictim);
}

void GhostProjectileAbility::Fire(HealthSystem& target, Vec2 start) {
  Projectile& wisp = FireHoming(_projectilePrefab, start, target, Get<TargetFinder>().TargetLayerMask(),
                                RangedDamageShare(_damageFromRangedMultiplier));
  wisp.OnTargetsDamaged.SubscribeOnce(this, &GhostProjectileAbility::ContinueChain);
  ++_timesSpawned;
}

}  // namespace bk
