/*
 * Runs an income that shrinks. A build sets the yield to its full start value, and each night's
 * end lowers it by one. Build, night and loading all go through SetYield, which keeps the income
 * and the sprite in step.
 */
#include "combat/buildings/mine.h"

#include "combat/health/health_system.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(Mine)

std::vector<BuildingOption> Mine::GetBuildingOptions() const { return {_mineData->Levels().at(Level()).Option}; }

BuildingOption Mine::CurrentOption() const { return _mineData->Levels().at(LevelIndex()).Option; }

void Mine::ApplyLevel(int /*selectedBuildingOptionIndex*/) {
  SetRubble(_mineData->DestroyedBuildingPrefab());
  GetHealthSystem().SetBaseHealth(_mineData->Levels().at(LevelIndex()).BaseHealth);
  SetYield(_mineData->BaseStartIncome());
}

void Mine::EndNight() {
  EconomyBuilding::EndNight();
  // Pays before the yield drops, so the first night brings the full amount. After a night in which
  // the mine died nothing is paid, yet the yield still falls.
  if (!DiedLastNight()) PayIncome();
  SetYield(Income() - 1);
}

void Mine::SetYield(int income) {
  // The start income must be at least 1, as std::clamp needs a low bound that is not above the
  // high one. With a start income of 5, yield 5 shows sprite 0 and yield 1 shows sprite 4.
  SetIncome(std::clamp(income, 1, _mineData->BaseStartIncome()));
  SetSprite(_mineData->BuildingSprites().at(_mineData->BaseStartIncome() - Income()));
}

}  // namespace bk
