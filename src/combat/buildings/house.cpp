/*
 * Copies a level's sprite, rubble, health and income onto the house at each build, and pays after
 * a night without a fall.
 */
#include "combat/buildings/house.h"

#include "combat/health/health_system.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(House)

std::vector<BuildingOption> House::GetBuildingOptions() const { return {_houseData->Levels().at(Level()).Option}; }

BuildingOption House::CurrentOption() const { return _houseData->Levels().at(LevelIndex()).Option; }

void House::ApplyLevel(int /*selectedBuildingOptionIndex*/) {
  const auto& blueprint = _houseData->Levels().at(LevelIndex());
  SetSprite(blueprint.Sprite);
  SetRubble(blueprint.DestroyedBuildingPrefab);
  GetHealthSystem().SetBaseHealth(blueprint.BaseHealth);
  SetIncome(blueprint.BaseIncome);
}

void House::EndNight() {
  EconomyBuilding::EndNight();
  // The flag is cleared at the next nightfall, so it still tells of the night just won.
  if (!DiedLastNight()) PayIncome();
}

}  // namespace bk
