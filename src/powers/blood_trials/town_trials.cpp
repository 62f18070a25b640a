/*
 * Makes the town dearer, weaker or slower to recover. The price, health and tower damage trials
 * edit the shared building data once, on their first frame. The other two act on live objects, so
 * they wait for an event: the start of a wave, or the building of the town hall.
 */
#include "powers/blood_trials/town_trials.h"

#include "combat/buildings/building.h"
#include "combat/buildings/tower_data.h"
#include "combat/health/health_system.h"
#include "combat/troops/player_unit_spawner.h"
#include "core/utilities/scaling.h"
#include "engine/content/register.h"
#include "engine/scene/world.h"
#include "level/building/build_spot.h"
#include "level/waves/wave_manager.h"
#include "powers/shared/building_kinds.h"

namespace bk {
namespace {

// A negative reduction raises the price. At a base of 4 this adds -4 to the reductions, so the
// price becomes 8, and a discount of 1 still brings it to 7.
void AddBaseCostAgain(BuildingData& data, int index) {
  data.ChangeBuildCostReductions(index, -data.BaseBuildCosts()[index]);
}

}  // namespace

REGISTER_TYPE(InitialBuildingCostDouble)
REGISTER_TYPE(BuildingUpgradesCostDouble)
REGISTER_TYPE(BuildingsHasLessHealth)
REGISTER_TYPE(TowersDealLessDamage)
REGISTER_TYPE(AlliedTroopsDoNotRevive)
REGISTER_TYPE(TownHallDiesFromDamage)

// Trials start before anything is built, even in a resumed level, so editing the data reaches every building.

void InitialBuildingCostDouble::OnFirstFrame() {
  for (BuildingData* data : BuildingDataOfKind<BuildingData>()) AddBaseCostAgain(*data, 0);
}

void BuildingUpgradesCostDouble::OnFirstFrame() {
  for (BuildingData* data : BuildingDataOfKind<BuildingData>()) {
    // Index 0 is the first build, which the other trial covers. With a maximum level of 3, this
    // changes indexes 1 and 2.
    for (int index = 1; index < data->GetMaxLevel(); ++index) AddBaseCostAgain(*data, index);
  }
}

void BuildingsHasLessHealth::OnFirstFrame() {
  for (BuildingData* data : BuildingDataOfKind<BuildingData>()) ScaleHealth(*data, _healthMultiplier);
}

void TowersDealLessDamage::OnFirstFrame() {
  for (TowerData* data : BuildingDataOfKind<TowerData>()) ScaleDamage(*data, _damageMultiplier);
}

void AlliedTroopsDoNotRevive::OnFirstFrame() {
  // Searching anew at each wave start also reaches the groups that were added since the last one.
  WaveManager::Instance().OnWaveStarted.Subscribe(this, [] {
    for (PlayerUnitSpawner* group : World::FindAll<PlayerUnitSpawner>())
      group->SetBloodTrialCanSpawnReinforcements(false);
  });
}

void TownHallDiesFromDamage::OnFirstFrame() {
  BuildSpot& spot = LevelManager::Instance().TownHallBuildSpot();
  spot.OnBuildingBuilt.SubscribeOnce(this, [this, &spot] {
    HealthSystem& health = spot.SpawnedBuilding()->GetHealthSystem();
    // A hit for the full maximum covers whatever health is left, and it names no attacker.
    health.OnDamageTaken.Subscribe(this, [&health] { health.TakeDamage(MakeHit(health.MaxHealth()), nullptr); });
  });
}

}  // namespace bk
