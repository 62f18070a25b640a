/*
 * Runs one place where a building is bought and upgraded. DueState works out from the levels of
 * the town hall and the building what can be offered, and UpdateState stores that and refreshes
 * the price and its label. Buy spawns the building the first time, raises its level and then
 * raises OnBuildingBuilt, which leads back to UpdateState and to a save. The start of a wave hides
 * the offer and a won wave brings it back.
 */
#include "level/building/build_spot.h"

#include "combat/buildings/altar.h"
#include "combat/buildings/town_hall.h"
#include "combat/targeting/target_finder.h"
#include "core/audio/audio_manager.h"
#include "core/save/save_manager.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "level/building/building_menu_ui.h"
#include "level/building/initial_build_spot_ui.h"
#include "level/camera/camera_controller.h"
#include "level/hud/level_manager_ui.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "powers/blood_trials/cant_build_building.h"

namespace bk {

namespace {

constexpr float kGlideSeconds = 1.0F / 3;

}  // namespace

REGISTER_TYPE(BuildSpot)

BuildingData& BuildSpot::GetBuildingData() const { return _buildingPrefab->GetBuildingData(); }

// Asks the template, so the answer holds before anything is built.
bool BuildSpot::IsBuildingTownHall() const { return As<TownHall>(&*_buildingPrefab) != nullptr; }

const Building& BuildSpot::BuildingOrPrefab() const { return _spawnedBuilding ? *_spawnedBuilding : *_buildingPrefab; }

void BuildSpot::OnCreate() { _initialBuildSpotUI = FindInChildren<InitialBuildSpotUI>(); }

void BuildSpot::OnFirstFrame() {
  OnBuildingBuilt.Subscribe(this, [this] {
    UpdateState();
    SaveManager::Instance().TrySaveLevelSession();
  });
  WaveManager::Instance().OnWaveStarted.Subscribe(this, [this] { ShowOffer(false); });
  WaveManager::Instance().OnWaveWon.Subscribe(this, [this] { ShowOffer(true); });
  GetBuildingData().OnBuildCostReductionsChanged.Subscribe(this, &BuildSpot::RefreshBuildCost);
  // A higher hall can open this spot or lift its building's ceiling. The hall's own spot already
  // updates through the subscription above.
  if (!IsBuildingTownHall()) {
    LevelManager::Instance().TownHallBuildSpot().OnBuildingBuilt.Subscribe(this, &BuildSpot::UpdateState);
  }

  _initialBuildSpotUI->BuildingIconImage().SetSprite(GetBuildingData().BuildSpotIcon());
  RefreshBuildCost();
  ShowOffer(true);
}

void BuildSpot::SetBuildCost(int cost) {
  // While the spot is free, any price passed in becomes 0. The price shows on the building's label
  // once there is a building, and on the sign until then.
  _buildCost = _isFree ? 0 : std::max(0, cost);
  Text& label = _spawnedBuilding ? _spawnedBuilding->BuildCostText() : _initialBuildSpotUI->BuildingPriceText();
  label.SetText(std::to_string(_buildCost));
}

// Clearing the flag doesn't bring the price back; that waits for the next RefreshBuildCost or
// SetBuildCost.
void BuildSpot::SetIsFree(bool free) {
  _isFree = free;
  if (free) SetBuildCost(0);
}

void BuildSpot::RefreshBuildCost() {
  // The present level picks the price of the next one. At the top level there is no next price, so
  // the last one stays.
  const int level = BuildingOrPrefab().Level();
  if (level < GetBuildingData().GetMaxLevel()) SetBuildCost(GetBuildingData().GetBuildCost(level));
}

void BuildSpot::Buy(int selectedBuildingOptionIndex) {
  LevelManager& level = LevelManager::Instance();
  // Being free lasts for one purchase, and ends before the event below refreshes the price.
  // Purchases made while a session is restored don't use it up.
  if (!level.IsRestoringLevelSession()) _isFree = false;
  if (!_spawnedBuilding) {
    _spawnedBuilding =
        _buildingPrefab.Spawn({&GetEntity(), _buildingSpawnPoint->Position(), _buildingSpawnPoint->GetRotation()});
    level.AddBuilding(*_spawnedBuilding);
  }
  _spawnedBuilding->SetLevel(_spawnedBuilding->Level() + 1);
  _spawnedBuilding->Build(selectedBuildingOptionIndex);
  // Raised last, because the subscribers work out the new state from the level set above.
  OnBuildingBuilt.Raise({*this, *_spawnedBuilding});
}

void BuildSpot::UpdateState() {
  // A banned spot keeps the state it has, so a locked one stays locked whatever the hall's level.
  if (IsForbiddenByBloodTrial()) return;
  _currentState = DueState();
  RefreshBuildCost();
  ShowOffer(true);
}

bool BuildSpot::IsForbiddenByBloodTrial() const {
  return std::ranges::any_of(LevelManager::Instance().SpawnedBloodTrials(), [this](const auto& trial) {
    const auto* ban = As<CantBuildBuilding>(trial);
    // Compares addresses: the ban must name the very same data object.
    return ban && &ban->GetBuildingData() == &GetBuildingData();
  });
}

BuildSpot::State BuildSpot::DueState() const {
  const TownHall* hall = LevelManager::Instance().SpawnedTownHall();
  const int hallLevel = hall ? hall->Level() : 0;
  // Without a hall its level counts as 0. A spot that isn't due yet keeps its state, so one
  // authored as Initial isn't locked again.
  if (!_spawnedBuilding) return hallLevel >= _townHallLevelToBuild ? State::Initial : _currentState;

  // An altar that spawns enemies offers no upgrade, whatever its level.
  if (const auto* altar = As<Altar>(_spawnedBuilding); altar && altar->SpawnEnemies()) return State::Select;
  const int maxLevel = GetBuildingData().GetMaxLevel();
  // With a hall at level 2 and a maximum of 3, a building at level 2 has reached its ceiling and
  // gives Select; a hall at level 3 turns that into Upgrade.
  const int ceiling = IsBuildingTownHall() ? maxLevel : std::min(maxLevel, hallLevel);
  return _spawnedBuilding->Level() < ceiling ? State::Upgrade : State::Select;
}

void BuildSpot::ShowOffer(bool shown) {
  _initialBuildSpotUI->GetEntity().SetActive(shown && _currentState == State::Initial);
  if (_spawnedBuilding) _spawnedBuilding->BuildCostUI().SetActive(shown && _currentState == State::Upgrade);
}

void BuildSpot::ActivateUI() {
  if (_currentState == State::Locked) return;
  GlideCameraHere();

  LevelManagerUI& hud = LevelManagerUI::Instance();
  if (_currentState == State::Select) {
    hud.BuildingMenu().SetupShowBuildingStats(*this, *_spawnedBuilding);
  } else {
    hud.BuildingMenu().SetupSelectBuildingOptions(*this, BuildingOrPrefab().GetBuildingOptions(), _buildCost);
  }
  hud.OpenBuildingMenu();
  AudioManager::Instance().PlayOneShotSoundManaged(UiSound::Click);
}

Rect BuildSpot::SignReach() const {
  Entity& sign = _initialBuildSpotUI->GetEntity();
  // A sign that has never been shown has never been laid out.
  sign.FindInChildren<Canvas>()->Get<RectTransform>().ForceLayout();
  std::optional<Rect> reach;
  for (const Image* image : sign.FindAllInChildren<Image>()) {
    const Rect bounds = image->Get<RectTransform>().WorldBounds();
    reach = reach ? reach->Union(bounds) : bounds;
  }
  // A sign without images gives an empty rectangle at its own position.
  return reach.value_or(Rect::Around(sign.Position(), Vec2(0)));
}

Rect BuildSpot::BuildingReach() const {
  return Rect::Around(_buildingSpawnPoint->Position() + _buildingReach.Offset, _buildingReach.Size);
}

void BuildSpot::GlideCameraHere() {
  CameraController& camera = CameraController::Instance();
  // The town hall's is the day's view, which keeps the town clear of Start Night.
  const Vec2 target =
      camera.GetPositionWithinBounds(IsBuildingTownHall() ? LevelManager::Instance().TownHallView() : Position());
  // The target is clamped before it is compared, so a camera already as near as the bounds allow
  // starts no new tween.
  if (target != camera.Position()) camera.MoveToPositionTween(target, kGlideSeconds, Ease::OutCirc);
}

void BuildSpot::CheckActivateUpgradeRangeUI(int selectedBuildingOptionIndex) {
  const std::optional<float> range = BuildingOrPrefab().GetUpgradeRange(selectedBuildingOptionIndex);
  // Taken from the template, as there may be no building yet. Its local position is therefore
  // added to the spawn point by hand.
  const auto* finder = _buildingPrefab->FindInChildren<TargetFinder>();
  if (range && finder) ShowRange(_buildingSpawnPoint->Position() + finder->GetEntity().LocalPosition(), *range);
}

void BuildSpot::CheckActivateCurrentRangeUI() {
  if (!_spawnedBuilding) return;
  const auto* finder = _spawnedBuilding->FindInChildren<TargetFinder>();
  if (finder && finder->GetEntity().IsActive()) ShowRange(finder->Position(), finder->CurrentSearchRadius());
}

void BuildSpot::ShowRange(Vec2 center, float radius) {
  // The size is a full width: a radius of 3 needs an image 6 across.
  _rangeImage->SetSize(Vec2(2 * radius));
  Entity& holder = *_rangeImage->GetEntity().Parent();
  holder.SetPosition(center);
  holder.Show();
}

void BuildSpot::CheckDeactivateRangeUI() {
  if (_rangeImage) _rangeImage->GetEntity().Parent()->Hide();
}

}  // namespace bk
