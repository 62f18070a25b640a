/*
 * A melee hit that passes the roll deals area damage around the hero, and the sweep is shown in
 * place of his weapon for 0.1 seconds. The area is spawned once, at set-up. After that `ShowSweep`
 * only switches it on and off, so its reference is kept for every later hit.
 */
#include "powers/abilities/melee/damage_nearby_enemies_ability.h"

#include "combat/health/area_damage.h"
#include "core/audio/audio_manager.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "powers/shared/hero_amounts.h"

namespace bk {
namespace {

constexpr float kSweepSeconds = 0.1F;

}  // namespace

REGISTER_TYPE(DamageNearbyEnemiesAbility)

Placeholders DamageNearbyEnemiesAbility::GetPlaceholders() const {
  return {{"chancePct", _chancePct}, {"damagePct", _damageFromMeleeMultiplier, kAsPct}};
}

void DamageNearbyEnemiesAbility::SetUp() {
  HeroMeleeWeapon().OnMeleeDamageDealt.Subscribe(this, &DamageNearbyEnemiesAbility::Sweep);
  _spawnedAreaDamage = _areaDamage.SpawnUnder(TheHero().SpawnedMount().HeroHolder());
  _spawnedAreaDamage->GetEntity().MoveToFirstSibling();
  ShowSweep(false);
}

void DamageNearbyEnemiesAbility::Sweep() {
  if (!Roll()) return;
  ShowSweep(true);
  // The hero's current target is handed over to be left out, as the melee hit has struck it
  // already.
  _spawnedAreaDamage->DealDamage(HeroMeleeWeapon().TargetLayerMasks(),
                                 MeleeDamageShare(Current(_damageFromMeleeMultiplier)), TheHero().CurrentTarget());
  RunAfter(kSweepSeconds, [this] { ShowSweep(false); });
  AudioManager::Instance().RequestPlaySound(FxSound::HeavySwordSwing, _spawnedAreaDamage->Position());
}

void DamageNearbyEnemiesAbility::ShowSweep(bool shown) const {
  _spawnedAreaDamage->GetEntity().SetActive(shown);
  // The weapon's sprite is the reverse of the sweep, so the two are not drawn together.
  HeroMeleeWeapon().GetSprite().SetEnabled(!shown);
}

}  // namespace bk
