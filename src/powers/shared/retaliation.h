#pragma once

#include "combat/troops/player_unit.h"
#include "engine/base/random.h"
#include "powers/shared/night_hooks.h"
#include "powers/shared/one_night.h"

// The answers to a hit that more than one power gives.

namespace bk {

/// Deals a share of a hit back to its attacker, if there is one that can be hurt.
inline void ReflectDamage(const HealthSystem::DamageTakenEventArgs& hit, float share) {
  HealthSystem* attacker = hit.attacker ? hit.attacker->Find<HealthSystem>() : nullptr;
  if (attacker) attacker->TakeDamage(MakeHit(hit.damageInfo->amount * share), nullptr);
}

/// The first hit of a night on each building of a class brings troops to its door until dawn. The amount is rounded up.
template <class Kind>
void CallDefendersWhenHit(Component* power, const Template<PlayerUnit>& defender, float amount) {
  HookBuildingsEachNight<Kind>(power, building_event::kDamaged, [power, defender, amount](Kind& building) {
    building_event::kDamaged(building).Unsubscribe(power);
    for (int i = 0; static_cast<float>(i) < amount; ++i) {
      SpawnForOneNight(defender, building.Position() + Vec2(Random::Range(-0.2F, 0.2F), -0.5F));
    }
  });
}

}  // namespace bk
