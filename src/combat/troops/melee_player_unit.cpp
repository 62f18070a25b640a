/*
 * Gives melee troops their own town upgrade multiplier and deals their hits straight to the
 * target, naming the unit as attacker.
 */
#include "combat/troops/melee_player_unit.h"

#include "engine/content/register.h"
#include "level/level_manager.h"

namespace bk {

REGISTER_TYPE(MeleePlayerUnit)

float MeleePlayerUnit::TownUpgradeMultiplier() const { return LevelManager::Instance().MeleeTroopsUpgradeMultiplier(); }

void MeleePlayerUnit::DeliverHit(HealthSystem& target) {
  target.TakeDamage(GetDamage().GetDamage(target.GetTargetType()), &GetEntity());
}

}  // namespace bk
