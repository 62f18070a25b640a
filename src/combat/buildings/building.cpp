/*
 * Runs what all kinds of building share: builds, nights and falls. Build records the option, sets
 * the health multiplier and the level's details, then leaves the rest to the kind's ApplyLevel.
 * After the first frame, wave events drive StartNight and EndNight, and depleted health drives
 * Fall. The died flag outlasts EndNight, so that a kind can still ask there whether it has earned
 * its pay.
 */
#include "combat/buildings/building.h"

#include "combat/buildings/building_built_effect.h"
#include "combat/buildings/building_data.h"
#include "combat/effects/healthbar_ui.h"
#include "combat/health/health_system.h"
#include "core/audio/audio_manager.h"
#include "engine/content/register.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"

namespace bk {

namespace {

// Together they make a steady fall of 7.5 units per second.
constexpr float kDropHeight = 0.75F;
constexpr float kDropSeconds = 0.1F;

}  // namespace

REGISTER_TYPE(Building)

void Building::OnCreate() {
  _parts = Get<BuildingParts>();
  _healthSystem = Get<HealthSystem>();
  _hitCollider = Get<Collider>();
  _spriteRenderer = Get<Sprite>();
  _healthbarUI = FindInChildren<HealthbarUI>();
  _buildingBuiltEffect = Find<BuildingBuiltEffect>();
  // Kept from before any drop, since the drop moves the entity away from it.
  _restingPlace = GetEntity().LocalPosition();
}

void Building::OnEnable() {
  // The flag is still set when a fallen building is shown again, so the marker comes up then.
  if (_diedLastNight && _parts->DiedLastNightUI) _parts->DiedLastNightUI->Show();
}

void Building::OnFirstFrame() {
  _healthSystem->OnHealthDepleted.Subscribe(this, &Building::Fall);
  WaveManager::Instance().OnWaveStarted.Subscribe(this, &Building::StartNight);
  WaveManager::Instance().OnWaveWon.Subscribe(this, &Building::EndNight);
}

void Building::Build(int selectedBuildingOptionIndex) {
  _selectedBuildOptionIndexes.push_back(selectedBuildingOptionIndex);
  // Builds repeated from a saved level appear in place, without the drop or its effect.
  if (_buildingBuiltEffect && !LevelManager::Instance().IsRestoringLevelSession()) DropIntoPlace();

  _healthSystem->SetHealthMultiplier(GetBuildingData().HealthMultiplier());
  // An empty list leaves the bar where it is. Any other needs a point for each level, or at
  // throws.
  if (!_healthbarPoints.empty()) PlaceHealthbar(_healthbarPoints.at(LevelIndex()));
  ShowOnly(_levelDetails, LevelIndex());
  ApplyLevel(selectedBuildingOptionIndex);
}

void Building::DropIntoPlace() {
  // An upgrade may come during the last drop, and two tweens would then move the same entity.
  _drop.Kill();
  GetEntity().SetLocalPosition(_restingPlace + Vec2(0, kDropHeight));
  _drop = TweenLocalPosition(GetEntity(), _restingPlace, kDropSeconds).WithEase(Ease::Linear).OnComplete([this] {
    // Needs no check, as Build starts a drop only if the effect was found.
    _buildingBuiltEffect->PlayEffect();
  });
}

void Building::Fall() {
  _hitCollider->SetEnabled(false);
  _diedLastNight = true;
  UpdatePathGrid();
  GetEntity().Hide();
  if (_destroyedBuildingPrefab) _spawnedDestroyedBuilding = _destroyedBuildingPrefab.SpawnAt(Position());
  AudioManager::Instance().RequestPlaySound(FxSound::BuildingDeath, Position());
}

void Building::StartNight() {
  _diedLastNight = false;
  if (_parts->DiedLastNightUI) _parts->DiedLastNightUI->Hide();
  ClickArea().GetEntity().Hide();
  // A fallen building stands up in EndNight without a grid update, so its obstacles are looked at
  // again here.
  UpdatePathGrid();
}

void Building::EndNight() {
  // Done whether it fell or not. The died flag is left alone for the overrides that run after
  // this.
  _healthSystem->HealFully();
  _hitCollider->SetEnabled(true);
  GetEntity().Show();
  ClickArea().GetEntity().Show();
  if (_spawnedDestroyedBuilding) _spawnedDestroyedBuilding->Destroy();
}

void Building::UpdatePathGrid() const {
  for (const auto& obstacle : ObstacleColliders()) NavGrid::Instance().UpdateOver(obstacle->Bounds());
}

void Building::SetSprite(Picture sprite) { _spriteRenderer->SetSprite(sprite); }

void Building::PlaceHealthbar(Vec2 point) {
  if (_healthbarUI) _healthbarUI->GetEntity().SetLocalPosition(point);
  if (_parts->DiedLastNightUI) _parts->DiedLastNightUI->SetLocalPosition(point);
}

void Building::ShowOnly(const std::vector<Ref<Entity>>& alternatives, int index) {
  for (int i = 0; i < std::ssize(alternatives); ++i) {
    // An empty entry is a level with nothing extra to show. An index outside the list hides them
    // all.
    if (alternatives[i]) alternatives[i]->SetActive(i == index);
  }
}

}  // namespace bk
