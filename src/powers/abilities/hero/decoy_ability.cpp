/*
 * Each time the hero's health runs out, plants a decoy on the spot with a share of his maximum
 * health; when the decoy's own health runs out, a corpse replaces it, and unlocked tiers add an
 * explosion and coins.
 */
#include "powers/abilities/hero/decoy_ability.h"

#include "combat/effects/death_effect.h"
#include "combat/health/area_damage.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "level/level_manager.h"
#include "powers/shared/explosion.h"
#include "powers/shared/hero_amounts.h"
#include "powers/shared/one_night.h"

namespace bk {

REGISTER_TYPE(DecoyAbility)

Placeholders DecoyAbility::GetPlaceholders() const {
  return {{"healthPct", _healthFromMaxHealthMultiplier, kAsPct},
          {"damagePct", _damageFromMaxHealthMultiplier, kAsPct},
          {"coins", _coinsFromDeath}};
}

void DecoyAbility::SetUp() { HeroHealth().OnHealthDepleted.Subscribe(this, &DecoyAbility::PlantDecoy); }

void DecoyAbility::PlantDecoy() {
  HealthSystem& decoy = SpawnForOneNight(_decoyPrefab, TheHero().Position());
  decoy.SetBaseHealth(MaxHealthShare(Current(_healthFromMaxHealthMultiplier)));
  // Once is enough, since each fall plants a new decoy with an event of its own.
  decoy.OnHealthDepleted.SubscribeOnce(this, &DecoyAbility::TearDown);
}

void DecoyAbility::TearDown(const HealthSystem::HealthDepletedEventArgs& death) const {
  Entity& decoy = death.healthSystem.GetEntity();
  // The lines below still read the entity's animator and position, so `Destroy` must not free it
  // at once.
  decoy.Destroy();
  SpawnCorpse(_deathEffect, decoy, decoy.Get<Animator>());
  if (IsUnlocked(_damageFromMaxHealthMultiplier)) {
    Explode(_explosionPrefab, decoy.Position(), _targetExplosionLayerMask,
            MaxHealthShare(Current(_damageFromMaxHealthMultiplier)));
  }
  if (IsUnlocked(_coinsFromDeath)) LevelManager::Instance().AddMoney(Current(_coinsFromDeath));
}

}  // namespace bk
