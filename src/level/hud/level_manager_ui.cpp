/*
 * Drives a level's HUD: news from the level, the waves, the camera and the hero, and the player's
 * taps, become texts, shown or hidden parts, markers and changes of the time scale. `OnFirstFrame`
 * subscribes and then draws the first state itself. Starting a wave turns the HUD to night and
 * drops the hero's bubble; winning one turns it back to day and spawns markers for the current
 * wave. Opening and closing the building menu also withdraws and offers the start button.
 */
#include "level/hud/level_manager_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/hero/player.h"
#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
#include "core/state/scene_names.h"
#include "core/utilities/my_utilities.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvases.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "level/building/build_spot.h"
#include "level/building/building_menu_ui.h"
#include "level/camera/camera_controller.h"
#include "level/hud/player_bubble_marker_ui.h"
#include "level/hud/sub_wave_marker_ui.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "online/level/online_level_popup_ui.h"
#include "online/level/online_level_reward_popup.h"
#include "online/level/online_level_start_popup_ui.h"
#include "powers/perks/perk_manager.h"
#include "powers/specials/special_attack_ui.h"

namespace bk {

namespace {

/// Leaving on purpose gives the level up, so there is nothing to resume.
void LeaveFor(std::string scene) {
  SaveManager::Instance().ClearCurrentLevelSession();
  Scenes::Load(std::move(scene));
  // The scale may stand at 0 from a pause or a finished level, or at the double speed. The next
  // scene is to begin at 1.
  Time::SetScale(1);
}

/// Markers go behind all the rest of the HUD.
template <class Marker>
Marker& SpawnMarker(const Template<Marker>& prefab, const RectTransform& canvas) {
  Marker& marker = prefab.SpawnUnder(canvas.GetEntity());
  // Each new marker therefore also goes behind those spawned before it.
  marker.GetEntity().MoveToFirstSibling();
  return marker;
}

}  // namespace

REGISTER_TYPE(LevelManagerUI, OnClickStartWave, OnClickSwitchWeapon, OnClickDoubleSpeed, OnClickPause, OnClickResume,
              OnClickRestart, OnClickMainMenu, OnClickContinueOnlineStartPopup,
              EnemiesInTownHallProximityButtonPointerEnter, EnemiesInTownHallProximityButtonPointerExit)

void LevelManagerUI::OnFirstFrame() {
  LevelManager& level = LevelManager::Instance();
  // A resumed level rebuilds its hall behind the cards of a dawn, and the choice brings the button then.
  level.TownHallBuildSpot().OnBuildingBuilt.SubscribeOnce(this, [this] {
    if (PerkManager::Instance().CurrentDrawnPerkDatas().empty()) OfferStartWave(true);
  });
  level.OnMoneyChanged.Subscribe(this, &LevelManagerUI::ShowMoney);
  level.OnIncomeChanged.Subscribe(this, &LevelManagerUI::ShowMoney);
  WaveManager::Instance().OnWaveWon.Subscribe(this, [this] {
    UpdateWaveContainer();
    ShowSubWaveMarkers();
    ShowNight(false);
  });
  // A drag over the menu leaves it open; one anywhere else closes it.
  CameraController::Instance().OnDragging.Subscribe(
      this, [this](const auto& drag) { CheckCloseBuildingMenu(drag.inputScreenPosition); });
  level.GetPlayer().OnPlaced.Subscribe(this, &LevelManagerUI::DestroySpawnedPlayerHeroBubbleMarker);

  // Draws what already stands before the first event comes.
  ShowMoney();
  UpdateWaveContainer();
  ShowSubWaveMarkers();
}

void LevelManagerUI::ShowMoney() {
  const LevelManager& level = LevelManager::Instance();
  _moneyText->SetText(std::to_string(level.Money()));
  _incomeText->SetText(std::to_string(level.Income()));
  // Houses and their kin pay outside the forecast, so a "+0" would read as if they paid nothing.
  _incomeContainer->SetActive(level.Income() != 0);
}

void LevelManagerUI::UpdateWaveContainer() {
  WaveManager& waves = WaveManager::Instance();
  // The index counts from 0: with index 0 of 10 waves, the day's word is followed by "1/10".
  _currentWaveText->SetText(
      fmt::format("{} {}/{}", _dayLocalizedString.Resolve(), waves.CurrentWaveIndex() + 1, waves.Waves().size()));

  const int wavesUntilPerk = PerkManager::Instance().WavesUntilNextPerk();
  // A negative count hides the container. From 0 up only the text changes, and whether the
  // container is shown stays as it was.
  if (wavesUntilPerk < 0) {
    _nextPerkDrawContainer->Hide();
  } else {
    _nextPerkDrawText->SetText(_nextPerkDrawLocalizedString.Resolve({{"wavesUntilPerk", wavesUntilPerk}}));
  }
}

// Leaves the start button alone: `OnClickStartWave` hides it, and `OfferStartWave` brings it back.
void LevelManagerUI::ShowNight(bool night) {
  _dayPlate->SetActive(!night);
  _nightPlate->SetActive(night);
  _rallyButton->SetActive(night);
  _switchWeaponButton->GetEntity().SetActive(night);
}

void LevelManagerUI::OfferStartWave(bool offered) {
  if (!LevelManager::Instance().IsTutorial()) _startWaveButton->SetActive(offered);
}

void LevelManagerUI::ShowSubWaveMarkers() {
  // Only adds markers, so a second call for the same wave would put a second set over the first.
  for (const auto& subWave : WaveManager::Instance().CurrentWave().SubWaves()) SpawnSubWaveMarker(subWave);
}

SubWaveMarkerUI& LevelManagerUI::SpawnSubWaveMarker(std::shared_ptr<SubWave> subWave) {
  SubWaveMarkerUI& marker = SpawnMarker(_subWaveMarkerPrefab, *_mainCanvasRectTransform);
  marker.Setup(std::move(subWave));
  return marker;
}

void LevelManagerUI::SpawnPlayerHeroBubbleMarker() {
  // Keeps it to one bubble at a time, as the reference below can hold only the latest.
  DestroySpawnedPlayerHeroBubbleMarker();
  Player& hero = LevelManager::Instance().GetPlayer();
  PlayerBubbleMarkerUI& marker = SpawnMarker(_playerHeroBubbleMarkerPrefab, *_mainCanvasRectTransform);
  marker.Setup(hero.Position() + _heroBubbleMarkerOffset, hero.HeroBubbleMarkerIcon(), 1, hero);
  hero.OnSelected.Subscribe(&marker, &PlayerBubbleMarkerUI::Selected);
  hero.OnUnselected.Subscribe(&marker, &PlayerBubbleMarkerUI::Unselected);
  _spawnedPlayerHeroBubbleMarker = marker;
}

void LevelManagerUI::DestroySpawnedPlayerHeroBubbleMarker() {
  // Takes the marker and empties the reference in one step, so a call without a bubble does
  // nothing. Placing the hero, starting a wave and spawning a new bubble all come through here.
  if (const PlayerBubbleMarkerUI* marker = std::exchange(_spawnedPlayerHeroBubbleMarker, {})) {
    marker->GetEntity().Destroy();
  }
}

void LevelManagerUI::OpenBuildingMenu() {
  _buildingMenu->GetEntity().Show();
  OfferStartWave(false);
}

void LevelManagerUI::CloseBuildingMenu() {
  const BuildSpot* spot = _buildingMenu->GetBuildSpot();
  // Closing the menu of a hall that is still unbuilt keeps the start button away, so no wave
  // starts without a hall. Another spot, or none at all, brings the button back.
  const bool lacksTownHall = spot && spot->IsBuildingTownHall() && spot->CurrentState() == BuildSpot::State::Initial;
  _buildingMenu->GetEntity().Hide();
  OfferStartWave(!lacksTownHall);
}

void LevelManagerUI::CheckCloseBuildingMenu(Vec2 screenPoint) {
  // The check for an open menu comes first for more than speed: without it, each drag during a
  // wave would run `CloseBuildingMenu` and offer the start button at night.
  if (_buildingMenu->GetEntity().IsActive() && !InputTouchesBuildingMenu(screenPoint)) CloseBuildingMenu();
}

bool LevelManagerUI::InputTouchesBuildingMenu(Vec2 screenPoint) {
  // Looks upwards from everything under the point, so a text or a button deep inside the menu
  // counts as the menu.
  return std::ranges::any_of(Canvases::Raycast(screenPoint),
                             [](const Entity* hit) { return hit->FindInParents<BuildingMenuUI>() != nullptr; });
}

void LevelManagerUI::ShowEnemiesInTownHallProximity(int amount) {
  _enemiesInTownHallProximityAmountText->SetText(std::to_string(amount));
  _enemiesInTownHallProximityButton->SetActive(amount > 0);
  // A button hidden under the finger can't be relied on to report the release, so the hold is
  // ended here. Otherwise the view could stay on the hall.
  if (amount <= 0) EnemiesInTownHallProximityButtonPointerExit();
}

void LevelManagerUI::EnemiesInTownHallProximityButtonPointerEnter() {
  _isEnemiesInTownHallProximityButtonHeldDown = true;
  CameraController& camera = CameraController::Instance();
  // The size found here isn't remembered: letting go sets the level's night size.
  camera.Get<Camera>().SetOrthographicSize(MyUtilities::IsIpadAspect() ? _townHallViewSizeTablet : _townHallViewSize);
  camera.SetPositionWithinBounds(LevelManager::Instance().TownHallBuildSpot().Position() + _townHallViewOffset);
}

void LevelManagerUI::EnemiesInTownHallProximityButtonPointerExit() {
  // The finger may lift long after the last enemy has let go for it, even by day.
  if (!std::exchange(_isEnemiesInTownHallProximityButtonHeldDown, false)) return;
  // The hold has ended by now even if there is no main camera to set back.
  if (Camera* camera = Camera::Main()) camera->SetOrthographicSize(LevelManager::Instance().CameraSizeNight());
}

void LevelManagerUI::ShowLevelOver(Entity& menu) {
  Time::SetScale(0);
  // The cast is the test. An online level gets the same call whether won or lost, and `menu` stays
  // hidden.
  if (As<OnlineLevelData>(GameManager::Instance().SelectedLevel)) {
    _onlineLevelPopup->ShowLevelOver();
  } else {
    menu.Show();
  }
}

void LevelManagerUI::OnClickStartWave() {
  WaveManager::Instance().StartWave();
  // Hidden directly, since `OfferStartWave` does nothing in the tutorial, where the button has to
  // go as well.
  _startWaveButton->Hide();
  // Not through `CloseBuildingMenu`, which would offer the start button again just after it was
  // hidden.
  _buildingMenu->GetEntity().Hide();
  ShowNight(true);
  DestroySpawnedPlayerHeroBubbleMarker();
}

void LevelManagerUI::OnClickContinueOnlineStartPopup() {
  _onlineLevelStartPopup->GetEntity().Hide();
  LevelManager::Instance().HandleLevelStart();
}

void LevelManagerUI::OnClickSwitchWeapon() {
  Player& hero = LevelManager::Instance().GetPlayer();
  hero.SwitchWeapon();
  // Asked after the switch: with the ranged weapon now in hand, the button shows the melee one.
  _switchWeaponButton->GetImage().SetSprite(hero.IsRangedWeaponEquipped() ? _switchWeaponMelee : _switchWeaponRanged);
}

void LevelManagerUI::OnClickDoubleSpeed() {
  // Flipped first, because `PlayTimeScale` and the pictures below read it. With a double-speed
  // scale of 1.75, taps go from 1 to 1.75 and back to 1.
  _isDoubleSpeedActive = !_isDoubleSpeedActive;
  Time::SetScale(PlayTimeScale());
  _doubleSpeedButton->GetImage().SetSprite(_isDoubleSpeedActive ? _doubleSpeedButtonActive : _doubleSpeedButtonDefault);
  _doubleSpeedIconImage->SetSprite(_isDoubleSpeedActive ? _doubleSpeedIconActive : _doubleSpeedIconDefault);
  // The two icons may differ in size, so the image is fitted to the new one.
  _doubleSpeedIconImage->SetNativeSize();
}

void LevelManagerUI::OnClickPause() {
  Time::SetScale(0);
  _pauseMenu->Show();
}

void LevelManagerUI::OnClickResume() {
  // Pausing leaves the double-speed flag alone, so play goes on at the pace it had before.
  Time::SetScale(PlayTimeScale());
  _pauseMenu->Hide();
}

void LevelManagerUI::OnClickRestart() { LeaveFor(Scenes::ActiveName()); }

void LevelManagerUI::OnClickMainMenu() { LeaveFor(kMainMenuScene); }

}  // namespace bk
