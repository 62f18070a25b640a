/*
 * Pays once in several nights rather than after each. The count of survived nights drives the
 * progress bar and the field's picture; a harvest or a fall sets it back to 0. Both the wait and
 * the income come from the level's blueprint.
 */
#include "combat/buildings/mill.h"

#include "combat/health/health_system.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace bk {

REGISTER_TYPE(Mill)

std::vector<BuildingOption> Mill::GetBuildingOptions() const {
  const auto& next = _millData->Levels().at(Level());
  return {_millData->MakeOption(next.BaseIncome, next.BaseNightsToSurviveUntilIncome)};
}

BuildingOption Mill::CurrentOption() const { return _millData->MakeOption(Income(), _nightsToSurviveUntilIncome); }

void Mill::ApplyLevel(int /*selectedBuildingOptionIndex*/) {
  const auto& blueprint = _millData->Levels().at(LevelIndex());
  SetSprite(blueprint.Sprite);
  SetRubble(blueprint.DestroyedBuildingPrefab);
  GetHealthSystem().SetBaseHealth(blueprint.BaseHealth);
  SetIncome(blueprint.BaseIncome);
  // Set before the count, because the bar divides by it.
  _nightsToSurviveUntilIncome = blueprint.BaseNightsToSurviveUntilIncome;
  // The count stays, but the bar measures it against the new wait.
  SetNightsSurvived(_nightsSurvived);
}

void Mill::LoadFromLevelSession(int nightsSurvived) {
  // The repeated builds have set the wait by now, so the bar can be measured.
  SetNightsSurvived(nightsSurvived);
  ShowField();
}

void Mill::Fall() {
  EconomyBuilding::Fall();
  SetNightsSurvived(0);
}

void Mill::EndNight() {
  EconomyBuilding::EndNight();
  if (DiedLastNight()) return;
  // An upgrade may have shortened the wait to less than the count.
  const bool harvest = _nightsSurvived >= _nightsToSurviveUntilIncome - 1;
  // With a wait of 3, the count goes from 0 to 1 to 2, and the third night pays and starts over.
  if (harvest) PayIncome();
  SetNightsSurvived(harvest ? 0 : _nightsSurvived + 1);
  ShowField();
}

void Mill::SetNightsSurvived(int nights) {
  _nightsSurvived = nights;
  // The casts keep the fraction: 2 nights of 3 fill two thirds, where whole numbers would give 0.
  _nightsSurvivedProgressBarFillImage->SetFillAmount(static_cast<float>(nights) /
                                                     static_cast<float>(_nightsToSurviveUntilIncome));
}

void Mill::ShowField() {
  // A count past the last picture keeps showing it: with four pictures, a count of 5 shows entry
  // 3. The list must not be empty.
  _fieldSpriteRenderer->SetSprite(_fieldSprites.at(std::min<std::size_t>(_nightsSurvived, _fieldSprites.size() - 1)));
}

}  // namespace bk
