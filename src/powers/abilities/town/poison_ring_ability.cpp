/*
 * Watches each player unit from its spawn, and when it dies may poison its killer with a share of
 * the fallen unit's maximum health. A troop of 200 health at a multiplier of 0.05 gives 10.
 */
#include "powers/abilities/town/poison_ring_ability.h"

#include "combat/troops/player_unit.h"
#include "engine/content/register.h"
#include "level/level_manager.h"

namespace bk {

REGISTER_TYPE(PoisonRingAbility)

Placeholders PoisonRingAbility::GetPlaceholders() const {
  return {{"chancePct", _chancePct}, {"damagePct", _damageFromMaxHealthMultiplier, kAsPct}, {"duration", _duration}};
}

void PoisonRingAbility::SetUp() {
  LevelManager::Instance().OnPlayerUnitSpawned.Subscribe(this, [this](PlayerUnit& troop) {
    troop.GetHealthSystem().OnHealthDepleted.SubscribeOnce(this, &PoisonRingAbility::Avenge);
  });
}

void PoisonRingAbility::Avenge(const HealthSystem::HealthDepletedEventArgs& death) const {
  // A death without an attacker leaves nobody to poison.
  if (!Roll() || !death.attacker) return;
  // The attacker may be an entity without health, and is then left alone.
  if (auto* killer = death.attacker->Find<HealthSystem>()) {
    killer->Poison(MakeHit(death.healthSystem.MaxHealth() * Current(_damageFromMaxHealthMultiplier)),
                   Current(_duration));
  }
}

}  // namespace bk
