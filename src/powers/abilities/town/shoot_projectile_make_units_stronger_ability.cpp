/*
 * Picks one troop near the hero at each interval and fires a homing shot at it, with a listener on
 * the troop's health that does the strengthening when a hit arrives. The list of affected troops
 * limits this to once a night for each, and is emptied when the wave is won.
 */
#include "powers/abilities/town/shoot_projectile_make_units_stronger_ability.h"

#include <algorithm>

#include "combat/projectiles/projectile.h"
#include "combat/troops/player_unit.h"
#include "engine/content/register.h"
#include "level/waves/wave_manager.h"
#include "powers/shared/hero_amounts.h"
#include "powers/shared/homing_shots.h"
#include "powers/shared/nearby_troops.h"

namespace bk {
namespace {

constexpr Vec2 kAboveHero{0, 1};
// Multiplies the present scale, so it builds up: 1.25 after the first time, 1.5625 after the
// second.
constexpr float kGrowth = 1.25F;

}  // namespace

REGISTER_TYPE(ShootProjectileMakeUnitsStrongerAbility)

Placeholders ShootProjectileMakeUnitsStrongerAbility::GetPlaceholders() const {
  return {{"interval", _interval},
          {"healthBonus", _healthMultiplier, kAsBonusPct},
          {"damageBonus", _damageMultiplier, kAsBonusPct}};
}

void ShootProjectileMakeUnitsStrongerAbility::SetUp() {
  PeriodicAbility::SetUp();
  WaveManager::Instance().OnWaveWon.Subscribe(this, [this] { _affectedPlayerUnits.clear(); });
}

void ShootProjectileMakeUnitsStrongerAbility::Act() {
  for (const PlayerUnit* troop : TroopsNearHero(_searchRadius, _targetLayerMask)) {
    if (IsAffected(*troop)) continue;
    HealthSystem& health = troop->GetHealthSystem();
    FireHoming(_projectilePrefab, TheHero().Position() + kAboveHero, health, _targetLayerMask, 0);
    // Reacts to a hit attempt of whatever origin, so another hit that lands before the shot
    // triggers the growth too.
    health.OnHitAttempted.Subscribe(this, &ShootProjectileMakeUnitsStrongerAbility::Strengthen);
    // One shot for each interval, at the first troop not yet strengthened tonight.
    return;
  }
}

bool ShootProjectileMakeUnitsStrongerAbility::IsAffected(const PlayerUnit& troop) const {
  return std::ranges::any_of(_affectedPlayerUnits, [&troop](const PlayerUnit* affected) { return affected == &troop; });
}

void ShootProjectileMakeUnitsStrongerAbility::Strengthen(const HealthSystem::OnHitAttemptedEventArgs& hit) {
  auto& troop = hit.healthSystem.Get<PlayerUnit>();
  // The subscription stays after it has fired, and a troop shot at twice before a hit holds two.
  // This check keeps the extra calls from strengthening it again.
  if (IsAffected(troop)) return;
  _affectedPlayerUnits.emplace_back(troop);
  troop.Strengthen(Current(_healthMultiplier), Current(_damageMultiplier));
  Entity& body = troop.GetEntity();
  body.SetLocalScale(body.LocalScale() * kGrowth);
}

}  // namespace bk
