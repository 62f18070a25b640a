/*
 * Turns a purchase into an extra sub-wave of the current wave, and pays its income when a wave is
 * won. The chosen blueprint is the whole state: set means armed, null means idle, and sprite and
 * glow follow it through Select. Buying arms the altar by way of ApplyLevel, and EndNight disarms
 * it.
 */
#include "combat/buildings/altar.h"

#include "combat/enemies/enemy_unit_data.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "level/building/build_spot.h"
#include "level/hud/level_manager_ui.h"
#include "level/level_manager.h"
#include "level/waves/sub_wave_spawn_point.h"
#include "level/waves/wave_manager.h"

namespace bk {

namespace {

constexpr float kSummonsDelay = 3;
constexpr float kSecondsBetweenSummons = 0.5F;

}  // namespace

REGISTER_TYPE(Altar)

std::vector<BuildingOption> Altar::GetBuildingOptions() const {
  // Asked before the level rises, so Level() is the list index of the next level.
  std::vector<BuildingOption> options;
  for (const auto& blueprint : _altarData->Levels().at(Level()).BuildingBlueprints) {
    options.push_back(_altarData->MakeOption(blueprint));
  }
  return options;
}

BuildingOption Altar::CurrentOption() const {
  if (_selectedBlueprint) return _altarData->MakeOption(*_selectedBlueprint);
  return {_altarData->DisplayName(), _altarData->IdleDescription(Level()), _altarData->BuildSpotIcon()};
}

void Altar::ApplyLevel(int selectedBuildingOptionIndex) {
  // Restoring repeats the old builds, and each would add its enemies again. LoadFromLevelSession
  // arms the altar afterwards if it was still waiting.
  if (!LevelManager::Instance().IsRestoringLevelSession()) SetupSpawnEnemies(selectedBuildingOptionIndex);
}

void Altar::LoadFromLevelSession(int armed) {
  if (armed == 1) {
    // Just the latest build can still be waiting, and the level already matches it.
    SetupSpawnEnemies(SelectedBuildOptionIndexes().back());
  } else {
    Select(nullptr);
  }
  // The spot last looked while the altar was still unarmed, and would sell the next level.
  FindInParents<BuildSpot>()->UpdateState();
}

void Altar::SetupSpawnEnemies(int selectedBuildingOptionIndex) {
  // Points into the data's own list, which has to stay unchanged while the altar is armed.
  Select(&_altarData->Levels().at(LevelIndex()).BuildingBlueprints.at(selectedBuildingOptionIndex));
  const UnitBatch batch(0, *_selectedBlueprint->Enemy, _selectedBlueprint->EnemyUnitSpawnAmount,
                        kSecondsBetweenSummons);
  const auto subWave = std::make_shared<SubWave>(*_subWaveSpawnPoint, kSummonsDelay, std::vector{batch});
  WaveManager::Instance().CurrentWave().SubWaves().push_back(subWave);
  LevelManagerUI::Instance().SpawnSubWaveMarker(subWave);
}

void Altar::Select(const AltarData::BuildingBlueprint* blueprint) {
  _selectedBlueprint = blueprint;
  SetSprite(_altarData->SpriteFor(SpawnEnemies()));
  _activatedDetails->SetActive(SpawnEnemies());
}

void Altar::StartNight() {
  Building::StartNight();
  // Building::EndNight switches it on again.
  HitCollider().SetEnabled(false);
}

void Altar::EndNight() {
  Building::EndNight();
  // Pay before clearing, as the income is read through the blueprint. The spot looks last, so that
  // it finds the altar unarmed.
  if (_selectedBlueprint) LevelManager::Instance().AddMoney(_selectedBlueprint->BaseIncome);
  Select(nullptr);
  FindInParents<BuildSpot>()->UpdateState();
}

}  // namespace bk
