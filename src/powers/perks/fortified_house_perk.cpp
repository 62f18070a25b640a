#include "powers/perks/fortified_house_perk.h"

#include "combat/buildings/building_data.h"
#include "combat/buildings/economy_building.h"
#include "combat/projectiles/projectile_shooter.h"
#include "core/state/game_manager.h"
#include "core/utilities/scaling.h"
#include "engine/content/register.h"
#include "level/level_manager.h"
#include "powers/shared/building_kinds.h"

namespace bk {

REGISTER_TYPE(FortifiedHousePerk)

void FortifiedHousePerk::OnFirstFrame() {
  for (const auto& data : GameManager::Instance().BuildingDataDB()) {
    if (LevelManager::IsBuildingDataEconomyBuilding(data)) ScaleHealth(*data, _healthMultiplier);
  }
  // A new building's first build sets its multiplier to the data's, so it too ends up scaled once.
  WatchBuildingsOfKind<EconomyBuilding>(this, [this](EconomyBuilding& building) {
    ScaleHealth(building.GetHealthSystem(), _healthMultiplier);
    building.FortifiedEconomyProjectileShooter().GetEntity().Show();
  });
}

}  // namespace bk
