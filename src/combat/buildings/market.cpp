/*
 * Lets income drive how the market looks and how large it is. A night without a fall pays first
 * and then raises the income by one, up to the level's maximum, while a fall resets it. Sprite,
 * details and colliders are chosen from the income, so they are refreshed after it changes.
 */
#include "combat/buildings/market.h"

#include "combat/health/health_system.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"

namespace bk {

namespace {

// Incomes up to 1 are small, 2 to 4 middling, and 5 or more large. The result indexes the three
// collider boxes.
int SizeOf(int income) {
  if (income <= 1) return 0;
  return income <= 4 ? 1 : 2;
}

}  // namespace

REGISTER_TYPE(Market)

const MarketData::BuildingBlueprint& Market::Blueprint() const { return _marketData->Levels().at(LevelIndex()); }

std::vector<BuildingOption> Market::GetBuildingOptions() const { return {_marketData->Levels().at(Level()).Option}; }

BuildingOption Market::CurrentOption() const { return Blueprint().Option; }

void Market::ApplyLevel(int /*selectedBuildingOptionIndex*/) {
  SetRubble(Blueprint().DestroyedBuildingPrefab);
  GetHealthSystem().SetBaseHealth(Blueprint().BaseHealth);
  SetIncome(Blueprint().BaseIncome);
}

void Market::LoadFromLevelSession(int income) {
  SetIncome(income);
  ShowLookOf(Income());
  FitCollidersToIncome();
}

void Market::Fall() {
  EconomyBuilding::Fall();
  // Comes before the reset, as the name needs the income at the fall: 3 plays "Death3".
  if (Rubble()) Rubble()->Get<Animator>().Play("Death" + std::to_string(Income()));
  SetIncome(Blueprint().BaseIncome);
  ShowLookOf(1);
  FitCollidersToIncome();
}

void Market::EndNight() {
  EconomyBuilding::EndNight();
  if (!DiedLastNight()) {
    // An income of 2 pays 2 tonight and 3 after the next night.
    PayIncome();
    if (Income() < Blueprint().MaxIncome) {
      SetIncome(Income() + 1);
      ShowLookOf(Income());
    }
  }
  FitCollidersToIncome();
}

void Market::ShowLookOf(int income) {
  // Income 1 is entry 0, so an income below 1 makes at throw.
  SetSprite(_marketData->Sprites().at(income - 1));
  ShowOnly(_sizeDetails, SizeOf(income));
}

void Market::FitCollidersToIncome() {
  const int size = SizeOf(Income());
  _obstacleAndHitColliders.at(size).ApplyTo(*ObstacleColliders().front());
  _obstacleAndHitColliders.at(size).ApplyTo(HitCollider());
  _buildingClickAreaColliders.at(size).ApplyTo(ClickArea());
}

}  // namespace bk
