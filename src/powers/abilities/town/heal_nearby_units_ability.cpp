/*
 * Heals wounded troops on the base class's timer, and at some tiers also whenever the special
 * attack is activated. Act heals those whom GatherTroops returns, then spreads the ring around the
 * hero.
 */
#include "powers/abilities/town/heal_nearby_units_ability.h"

#include <algorithm>

#include "combat/effects/heal_ring.h"
#include "combat/effects/text_move_up_canvas_ui.h"
#include "combat/troops/player_rally.h"
#include "combat/troops/player_unit.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "level/waves/wave_manager.h"
#include "powers/shared/hero_amounts.h"
#include "powers/shared/nearby_troops.h"
#include "powers/specials/special_attack.h"

namespace bk {

REGISTER_TYPE(HealNearbyUnitsAbility)

Placeholders HealNearbyUnitsAbility::GetPlaceholders() const {
  return {{"interval", _interval}, {"healPct", _healMultiplier, kAsPct}};
}

void HealNearbyUnitsAbility::SetUp() {
  // Starts the interval timer's subscriptions, without which Act would never come due.
  PeriodicAbility::SetUp();
  WaveManager::Instance().OnWaveWon.Subscribe(this, [this] { _healAreaEffect->GetEntity().Hide(); });
  SpecialAttack* special = TheHero().SpawnedSpecialAttack();
  // ActNow instead of Act, so a heal by special attack also puts off the next regular one by a
  // whole interval.
  if (special && Current(_healsOnSpecialAttack))
    special->OnSpecialAttackActivated.Subscribe(this, [this] { ActNow(); });
}

void HealNearbyUnitsAbility::Act() {
  for (const PlayerUnit* troop : GatherTroops()) {
    HealthSystem& health = troop->GetHealthSystem();
    // A troop with 80 maximum health and a multiplier of 0.25 is healed for 20.
    if (health.IsAlive() && !health.IsFull())
      HealWithPopup(health, health.MaxHealth() * Current(_healMultiplier), _textEffectPrefab);
  }
  // Ends a ring still spreading from the last heal, as both would move the same sprite.
  _ringTween.Kill();
  _ringTween = SpreadHealRing(*_healAreaEffect, TheHero().Position(), _radius);
}

std::vector<PlayerUnit*> HealNearbyUnitsAbility::GatherTroops() const {
  std::vector<PlayerUnit*> troops = TroopsNearHero(_radius, _playerUnitLayerMask);
  if (!Current(_healsFollowers)) return troops;
  for (PlayerUnit* follower : TheHero().Get<PlayerRally>().PlayerUnits()) {
    // A follower within the radius is in the list already, and would be healed twice if added
    // again.
    if (follower && std::ranges::find(troops, follower) == troops.end()) troops.push_back(follower);
  }
  return troops;
}

}  // namespace bk
