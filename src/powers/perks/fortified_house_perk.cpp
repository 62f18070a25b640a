#include "powers/perks/fortified_house_perk.h"

#include "combat/buildings/building_data.h"
#include "combat/buildings/economy_building.h"
#include "combat/projectiles/projectile_shooter.h"
#include "core/state/game_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "level/level_manager.h"

namespace bk {

REGISTER_TYPE(FortifiedHousePerk)

std::string FortifiedHousePerk::GetDisplayDescription() const {
  return MyUtilities::GetLocalizedStringSafe(
      _description, {{"increasedPct", MyUtilities::ConvertMultiplierToIncreasedByPct(_healthMultiplier)}});
}

void FortifiedHousePerk::OnFirstFrame() {
  for (const auto& data : GameManager::Instance().BuildingDataDB()) {
    if (LevelManager::IsBuildingDataEconomyBuilding(data)) {
      data->SetHealthMultiplier(data->HealthMultiplier() * _healthMultiplier);
    }
  }
  LevelManager& level = LevelManager::Instance();
  for (const auto& building : level.SpawnedBuildings()) Fortify(*building);
  // A new building is announced before its first build, which sets its multiplier to the data's: it is scaled once.
  level.OnBuildingAdded.Subscribe(this, [this](const auto& added) { Fortify(added.building); });
}

void FortifiedHousePerk::Fortify(Building& building) const {
  auto* earner = As<EconomyBuilding>(&building);
  if (!earner) return;
  HealthSystem& health = earner->GetHealthSystem();
  health.SetHealthMultiplier(health.HealthMultiplier() * _healthMultiplier);
  earner->FortifiedEconomyProjectileShooter().GetEntity().Show();
}

}  // namespace bk
