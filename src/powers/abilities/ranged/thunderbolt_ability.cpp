/*
 * Answers hits of the hero's ranged shots with a series of bolts on each surviving target.
 * CallThunder decides who is struck, and Strike runs as a sequence of its own for each of them.
 */
#include "powers/abilities/ranged/thunderbolt_ability.h"

#include "engine/content/register.h"
#include "powers/shared/hero_amounts.h"

namespace bk {
namespace {

constexpr Vec2 kInFront{0, -0.01F};
constexpr float kSecondsBetweenBolts = 0.2F;

}  // namespace

REGISTER_TYPE(ThunderboltAbility)

Placeholders ThunderboltAbility::GetPlaceholders() const {
  return {
      {"chancePct", _chancePct}, {"amount", _thunderboltAmount}, {"damagePct", _damageFromRangedMultiplier, kAsPct}};
}

void ThunderboltAbility::SetUp() {
  HeroRangedWeapon().OnProjectileSpawned.Subscribe(
      this, [this](Projectile& shot) { shot.OnTargetsDamaged.Subscribe(this, &ThunderboltAbility::CallThunder); });
}

void ThunderboltAbility::CallThunder(const Projectile::TargetsDamagedEventArgs& hit) {
  for (const DamagedTarget& target : hit.damagedTargets) {
    if (!target.healthSystem->IsAlive()) continue;
    // A critical hit at a tier that guarantees it skips the roll.
    if ((Current(_critsAlwaysTrigger) && target.damageInfo->isCrit) || Roll()) Run(Strike(target));
  }
}

// Takes the target by value, because the sequence goes on after the event's arguments are gone.
Sequence ThunderboltAbility::Strike(DamagedTarget target) const {
  target.damageInfo->amount *= Current(_damageFromRangedMultiplier);
  // The target may vanish during the wait, and the bolts still to come are then dropped.
  for (int i = 0; i < Current(_thunderboltAmount) && target.healthSystem; ++i) {
    target.healthSystem->TakeDamage(target.damageInfo, &TheHero().GetEntity());
    _thunderboltEffect.SpawnAt(target.healthSystem->Position() + kInFront);
    // Three bolts are spread over 0.4 seconds.
    co_await Seconds(kSecondsBetweenBolts);
  }
}

}  // namespace bk
