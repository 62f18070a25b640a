/*
 * Removes spawned entities at the next won night, through a one-time subscription in each entity's
 * own name, and gives summoned troops the health and damage that the caller passes in.
 */
#include "powers/shared/one_night.h"

#include "combat/health/damage.h"
#include "combat/troops/player_unit.h"
#include "level/waves/wave_manager.h"

namespace bk {

void DestroyAtDawn(Entity& entity) { WaveManager::Instance().OnWaveWon.SubscribeOnce(&entity, &Entity::Destroy); }

PlayerUnit& SummonTroop(const Template<PlayerUnit>& prefab, Vec2 position, float health, float damage) {
  PlayerUnit& troop = SpawnForOneNight(prefab, position);
  troop.SetOverwriteTownUpgrades(true);
  troop.GetHealthSystem().SetBaseHealth(health);
  troop.GetDamage().SetBaseDamage(damage);
  return troop;
}

}  // namespace bk
