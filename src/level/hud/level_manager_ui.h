#pragma once

#include <memory>

#include "engine/content/template.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/text/localized_string.h"

namespace bk {

class BuildingMenuUI;
class Button;
class Image;
class OnlineLevelPopupUI;
class OnlineLevelRewardPopup;
class OnlineLevelStartPopupUI;
class PlayerBubbleMarkerUI;
class RectTransform;
class SpecialAttackUI;
class SubWave;
class SubWaveMarkerUI;
class Text;

/// The HUD of a level: its figures, its buttons for day and night, its markers, and the way into its menus.
class LevelManagerUI final : public Component, public Singleton<LevelManagerUI> {
 public:
  RectTransform& MainCanvasRectTransform() const { return *_mainCanvasRectTransform; }
  /// Covers the screen and swallows every tap while it is shown.
  Entity& UIInputBlocker() const { return *_uiInputBlocker; }
  Entity& StartWaveButton() const { return *_startWaveButton; }
  Entity& NextPerkDrawContainer() const { return *_nextPerkDrawContainer; }
  BuildingMenuUI& BuildingMenu() const { return *_buildingMenu; }
  SpecialAttackUI& GetSpecialAttackUI() const { return *_specialAttackUI; }
  OnlineLevelStartPopupUI& OnlineLevelStartPopup() const { return *_onlineLevelStartPopup; }
  OnlineLevelPopupUI& OnlineLevelPopup() const { return *_onlineLevelPopup; }
  OnlineLevelRewardPopup& GetOnlineLevelRewardPopup() const { return *_onlineLevelRewardPopup; }

  /// The night counter, and the nights left until the next perk draw.
  void UpdateWaveContainer();

  // Markers.
  void ShowSubWaveMarkers();
  SubWaveMarkerUI& SpawnSubWaveMarker(std::shared_ptr<SubWave> subWave);
  void SpawnPlayerHeroBubbleMarker();
  void DestroySpawnedPlayerHeroBubbleMarker();
  /// None at night, and once the hero has been placed.
  PlayerBubbleMarkerUI* SpawnedPlayerHeroBubbleMarker() const { return _spawnedPlayerHeroBubbleMarker; }

  // The building menu.
  void OpenBuildingMenu();
  void CloseBuildingMenu();
  /// Closes it unless the point lies on it.
  void CheckCloseBuildingMenu(Vec2 screenPoint);
  static bool InputTouchesBuildingMenu(Vec2 screenPoint);

  // The town-hall alert. Holding it down looks at the hall instead of the hero.
  /// At 0 the button goes, and lets go of the view.
  void ShowEnemiesInTownHallProximity(int amount);
  bool IsEnemiesInTownHallProximityButtonHeldDown() const { return _isEnemiesInTownHallProximityButtonHeldDown; }
  void EnemiesInTownHallProximityButtonPointerEnter();
  void EnemiesInTownHallProximityButtonPointerExit();

  /// Both halt the game. A ranked level shows its standings instead of a menu.
  void ShowLevelWon() { ShowLevelOver(*_victoryMenu); }
  void ShowLevelLost() { ShowLevelOver(*_defeatMenu); }

  void OnClickStartWave();
  void OnClickSwitchWeapon();
  void OnClickDoubleSpeed();
  void OnClickPause();
  void OnClickResume();
  void OnClickRestart();
  void OnClickMainMenu();
  void OnClickContinueOnlineStartPopup();

 private:
  void OnCreate() override { ClaimInstance(); }
  void OnFirstFrame() override;

  void ShowMoney();
  void ShowNight(bool night);
  /// The tutorial shows and hides the button in its own steps.
  void OfferStartWave(bool offered);
  void ShowLevelOver(Entity& menu);
  float PlayTimeScale() const { return _isDoubleSpeedActive ? _doubleSpeedTimeScale : 1; }

  Ref<RectTransform> _mainCanvasRectTransform;
  Ref<Entity> _uiInputBlocker;
  Ref<Entity> _pauseMenu;
  Ref<Entity> _victoryMenu;
  Ref<Entity> _defeatMenu;
  Ref<BuildingMenuUI> _buildingMenu;
  Ref<SpecialAttackUI> _specialAttackUI;
  Ref<OnlineLevelStartPopupUI> _onlineLevelStartPopup;
  Ref<OnlineLevelPopupUI> _onlineLevelPopup;
  Ref<OnlineLevelRewardPopup> _onlineLevelRewardPopup;

  Ref<Text> _moneyText;
  Ref<Entity> _incomeContainer;
  Ref<Text> _incomeText;
  Ref<Text> _currentWaveText;
  LocalizedString _dayLocalizedString;
  Ref<Entity> _dayPlate;
  Ref<Entity> _nightPlate;
  Ref<Entity> _nextPerkDrawContainer;
  Ref<Text> _nextPerkDrawText;
  LocalizedString _nextPerkDrawLocalizedString;

  Ref<Entity> _startWaveButton;
  Ref<Entity> _rallyButton;
  Ref<Button> _switchWeaponButton;
  /// Each shows the weapon that a tap switches to.
  Picture _switchWeaponRanged;
  Picture _switchWeaponMelee;

  Ref<Button> _doubleSpeedButton;
  Picture _doubleSpeedButtonDefault;
  Picture _doubleSpeedButtonActive;
  Ref<Image> _doubleSpeedIconImage;
  Picture _doubleSpeedIconDefault;
  Picture _doubleSpeedIconActive;
  float _doubleSpeedTimeScale = 1.75F;

  Ref<Entity> _enemiesInTownHallProximityButton;
  Ref<Text> _enemiesInTownHallProximityAmountText;
  Vec2 _townHallViewOffset{0};
  float _townHallViewSize = 0;
  float _townHallViewSizeTablet = 0;

  Template<SubWaveMarkerUI> _subWaveMarkerPrefab;
  Template<PlayerBubbleMarkerUI> _playerHeroBubbleMarkerPrefab;
  Vec2 _heroBubbleMarkerOffset{0};

  Ref<PlayerBubbleMarkerUI> _spawnedPlayerHeroBubbleMarker;
  bool _isDoubleSpeedActive = false;
  bool _isEnemiesInTownHallProximityButtonHeldDown = false;

  AUTHORED(LevelManagerUI, Component, _mainCanvasRectTransform, _uiInputBlocker, _pauseMenu, _victoryMenu, _defeatMenu,
           _buildingMenu, _specialAttackUI, _onlineLevelStartPopup, _onlineLevelPopup, _onlineLevelRewardPopup,
           _moneyText, _incomeContainer, _incomeText, _currentWaveText, _dayLocalizedString, _dayPlate, _nightPlate,
           _nextPerkDrawContainer, _nextPerkDrawText, _nextPerkDrawLocalizedString, _startWaveButton, _rallyButton,
           _switchWeaponButton, _switchWeaponRanged, _switchWeaponMelee, _doubleSpeedButton, _doubleSpeedButtonDefault,
           _doubleSpeedButtonActive, _doubleSpeedIconImage, _doubleSpeedIconDefault, _doubleSpeedIconActive,
           _doubleSpeedTimeScale, _enemiesInTownHallProximityButton, _enemiesInTownHallProximityAmountText,
           _townHallViewOffset, _townHallViewSize, _townHallViewSizeTablet, _subWaveMarkerPrefab,
           _playerHeroBubbleMarkerPrefab, _heroBubbleMarkerOffset)
};

}  // namespace bk
