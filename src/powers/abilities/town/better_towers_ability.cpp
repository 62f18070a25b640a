/*
 * Listens for the hits of each projectile that towers fire, and makes one roll for each hit event,
 * so its survivors are frozen together or not at all.
 */
#include "powers/abilities/town/better_towers_ability.h"

#include "combat/buildings/tower.h"
#include "engine/content/register.h"
#include "powers/shared/night_hooks.h"

namespace bk {

REGISTER_TYPE(BetterTowersAbility)

void BetterTowersAbility::SetUp() {
  HookBuildingsEachNight<Tower>(this, building_event::kFired, [this](Tower& /*tower*/, Projectile& shot) {
    shot.OnTargetsDamaged.Subscribe(this, [this](const Projectile::TargetsDamagedEventArgs& hit) {
      if (Roll()) FreezeSurvivors(hit.damagedTargets);
    });
  });
}

}  // namespace bk
