/*
 * Activate and OnActivePhaseEnded work as a pair: the first adds an invulnerability source,
 * quickens both weapons and shows the shield, and the second takes these back. Reflect stays
 * subscribed from the first frame on, and does something only while the power is active.
 */
#include "powers/specials/invulnerable_special_attack.h"

#include "combat/effects/invulnerability_effect.h"
#include "combat/hero/player.h"
#include "combat/hero/weapon.h"
#include "combat/projectiles/projectile.h"
#include "core/utilities/scaling.h"
#include "engine/content/register.h"
#include "powers/shared/hero_amounts.h"

namespace bk {
namespace {

void QuickenWeapons(float factor) {
  ScaleAttackSpeed(HeroMeleeWeapon(), factor);
  ScaleAttackSpeed(HeroRangedWeapon(), factor);
}

}  // namespace

REGISTER_TYPE(InvulnerableSpecialAttack)

Placeholders InvulnerableSpecialAttack::GetPlaceholders() const {
  return {{"duration", _activeTime}, {"cooldown", _cooldownTime}, {"attackSpeed", _attackSpeedMultiplier, kAsPct}};
}

void InvulnerableSpecialAttack::OnFirstFrame() {
  SpecialAttack::OnFirstFrame();
  HeroHealth().OnHitAttempted.Subscribe(this, &InvulnerableSpecialAttack::Reflect);
}

void InvulnerableSpecialAttack::Activate() {
  SpecialAttack::Activate();
  HeroHealth().AddInvulnerabilitySource();
  QuickenWeapons(Current(_attackSpeedMultiplier));
  TheHero().GetInvulnerabilityEffect().StartEffect(TheHero().Materials());
  _spawnedShieldEffect = _shieldEffectPrefab.SpawnUnder(TheHero().GetEntity());
}

void InvulnerableSpecialAttack::OnActivePhaseEnded() {
  HeroHealth().RemoveInvulnerabilitySource();
  // The inverse cancels the factor applied in Activate, as 0.8 cancels 1.25. This relies on the
  // multiplier being the same at both moments, and not 0.
  QuickenWeapons(1 / Current(_attackSpeedMultiplier));
  // A revival may still be protecting him.
  if (!HeroHealth().IsInvulnerable()) TheHero().GetInvulnerabilityEffect().StopEffect();
  _spawnedShieldEffect->Destroy();
}

void InvulnerableSpecialAttack::Reflect(const HealthSystem::OnHitAttemptedEventArgs& hit) const {
  const Projectile* incoming = hit.damageInfo->projectile;
  auto* shooter = hit.attacker ? hit.attacker->Find<HealthSystem>() : nullptr;
  // A hit that came without a projectile, or whose attacker has no health to aim at, is not sent
  // back.
  if (!IsActive() || !incoming || !shooter) return;
  // The copy starts where the incoming shot is and carries the full amount of the hit. It may
  // strike only the shooter's layer, and unlike a shot from FireHoming it isn't credited to the
  // hero.
  Projectile& returned = Spawn(*incoming, {nullptr, incoming->Position(), Rotation()});
  returned.SetFollowTarget(true);
  returned.Setup(*shooter, LayerMask::Only(hit.attacker->Layer()), hit.damageInfo->amount, nullptr);
}

}  // namespace bk
