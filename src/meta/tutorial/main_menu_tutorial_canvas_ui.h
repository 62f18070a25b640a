#pragma once

#include <memory>

#include "core/gear/gear_instance.h"
#include "engine/content/template.h"
#include "meta/tutorial/arrow_hint_ui.h"

namespace bk {

class Button;
class CurrencyContainerUI;
class GearButtonUI;
class RectTransform;
class ShopMenuCanvasUI;

/// After the first win, leads the player to a chest and on to wearing what it held. A dark image covers the menu, and
/// each step lifts the one control to press above it.
class MainMenuTutorialCanvasUI final : public Component, public Singleton<MainMenuTutorialCanvasUI> {
 public:
  /// None unless the tutorial is under way.
  static MainMenuTutorialCanvasUI* Running();

  bool IsTutorial() const { return _isTutorial; }
  Entity& DarkImage() const { return *_darkBackgroundImage; }
  /// What the chest holds while the tutorial runs.
  const std::shared_ptr<GearInstance>& GetGearInstance() const { return _gearInstance; }

  void IntroStepComplete();
  /// For the chest's screen, as it closes.
  void ShowShopBackButtonStep();
  /// For the hero screen, as it opens. Without a button for the item the tutorial ends.
  void StartGearInstanceButtonStep(GearButtonUI* button);

 private:
  struct Highlight {
    Ref<RectTransform> control;
    ArrowHintUI::Motion arrow;

    AUTHORED_RECORD(Highlight, control, arrow)
  };

  void OnCreate() override { ClaimInstance(); }
  void OnFirstFrame() override;
  void OnLateFrame() override;

  void ShowShopButtonStep();
  Sequence ShowBuyBronzeChestButtonStep();
  void ShowMainMenuGearButtonStep();
  Sequence ShowGearInstanceButtonStep(Ref<GearButtonUI> button);
  Sequence ShowEquipGearButtonStep();
  void End();
  /// Its chest is still to be opened with the key that the level paid, and its item isn't owned yet.
  bool HasItsChestToOpen() const;

  /// Shows a copy of the control, which does all that the control does and then goes.
  Button& SpawnRectTransformToHighlight(const Highlight& highlight, Entity& darkImage);
  void PointAt(Entity& control, const ArrowHintUI::Motion& motion);
  void ClearHighlight();

  Ref<Entity> _darkBackgroundImage;
  /// Lies over the gear popup, and lets taps through to its close button.
  Ref<Entity> _equipButtonDarkBackgroundImage;
  Template<ArrowHintUI> _clickIndicatorPrefab;
  Ref<Entity> _introPopup;
  float _introDelay = 0.3F;
  Ref<CurrencyContainerUI> _introCurrencyContainer;
  Highlight _mainMenuShopButton;
  Ref<ShopMenuCanvasUI> _shopMenuCanvasUI;
  int _chestSectionIndex = 1;
  Highlight _buyBronzeChestButton;
  Highlight _shopBackButton;
  Highlight _mainMenuGearButton;
  ArrowHintUI::Motion _gearButtonArrow;
  ArrowHintUI::Motion _equipButtonArrow;
  std::shared_ptr<GearInstance> _gearInstance;

  bool _isTutorial = false;
  Ref<RectTransform> _highlightedOriginal;
  Ref<RectTransform> _currentHighlightedRectTransform;
  Ref<ArrowHintUI> _spawnedClickIndicator;

  AUTHORED(MainMenuTutorialCanvasUI, Component, _darkBackgroundImage, _equipButtonDarkBackgroundImage,
           _clickIndicatorPrefab, _introPopup, _introDelay, _introCurrencyContainer, _mainMenuShopButton,
           _shopMenuCanvasUI, _chestSectionIndex, _buyBronzeChestButton, _shopBackButton, _mainMenuGearButton,
           _gearButtonArrow, _equipButtonArrow, _gearInstance)
};

}  // namespace bk
