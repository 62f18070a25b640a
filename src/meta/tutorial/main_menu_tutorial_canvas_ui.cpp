/*
 * Runs the tutorial as a chain of steps: intro, shop button, chest, back button, gear button, the
 * item and its equip button. Apart from the intro and the item, each step spawns a working copy of
 * a control over a dark image. The chain pauses after the chest and after the gear button, until
 * ShowShopBackButtonStep and StartGearInstanceButtonStep are called from outside. One arrow and at
 * most one copy are tracked at a time, and ClearHighlight removes them.
 */
#include "meta/tutorial/main_menu_tutorial_canvas_ui.h"

#include <algorithm>

#include "core/state/game_manager.h"
#include "core/widgets/currency_container_ui.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "meta/gear/gear_button_ui.h"
#include "meta/gear/gear_popup_ui.h"
#include "meta/shop/loot_box_container_ui.h"
#include "meta/shop/shop_menu_canvas_ui.h"

namespace bk {

REGISTER_TYPE(MainMenuTutorialCanvasUI, IntroStepComplete)

MainMenuTutorialCanvasUI* MainMenuTutorialCanvasUI::Running() {
  MainMenuTutorialCanvasUI* tutorial = TryInstance();
  return tutorial && tutorial->IsTutorial() ? tutorial : nullptr;
}

void MainMenuTutorialCanvasUI::OnFirstFrame() {
  const GameManager& game = GameManager::Instance();
  // A restart before the next level, such as a change of language, finds the flag still set. Once the chest has been
  // opened, the tutorial is behind the player.
  _isTutorial = game.WonChapterLevelFirstTime && game.ChapterReachedIndex() == 0 && game.LevelReachedIndex() == 1 &&
                HasItsChestToOpen();
  if (!_isTutorial) return;
  _darkBackgroundImage->Show();
  RunAfter(_introDelay, [this] {
    _introPopup->Show();
    _introCurrencyContainer->Setup(CurrencyType::BronzeChestKey, 1);
  });
}

void MainMenuTutorialCanvasUI::OnLateFrame() {
  // A screen that has only just opened may still be settling, and a window can change its shape.
  if (!_spawnedClickIndicator || !_highlightedOriginal) return;
  // Moves the copy, or the lifted item, onto the control or gap it stands for; the arrow is its
  // child and comes along. Once ClearHighlight has dropped the arrow, this stops.
  _spawnedClickIndicator->GetEntity().Parent()->SetPosition(_highlightedOriginal->Position());
}

void MainMenuTutorialCanvasUI::IntroStepComplete() {
  _introPopup->Hide();
  ShowShopButtonStep();
}

void MainMenuTutorialCanvasUI::ShowShopButtonStep() {
  SpawnRectTransformToHighlight(_mainMenuShopButton, DarkImage()).AddListener(this, [this] {
    Run(ShowBuyBronzeChestButtonStep());
  });
}

Sequence MainMenuTutorialCanvasUI::ShowBuyBronzeChestButtonStep() {
  // The shop can only be scrolled once it has been laid out, and shouldn't be seen to jump.
  _shopMenuCanvasUI->GetCanvasGroup().SetAlpha(0);
  co_await EndOfFrame();
  _shopMenuCanvasUI->GetCanvasGroup().SetAlpha(1);
  // Without its key the chest would cost amber, which is the player's to spend.
  if (!HasItsChestToOpen()) {
    End();
    co_return;
  }
  // Scrolled first, because the copy below takes the chest button's position as it is spawned.
  _shopMenuCanvasUI->OnClickGoToSection(_chestSectionIndex);
  SpawnRectTransformToHighlight(_buyBronzeChestButton, DarkImage()).AddListener(this, [this] {
    _darkBackgroundImage->Hide();
  });
}

bool MainMenuTutorialCanvasUI::HasItsChestToOpen() const {
  const LootBoxData& chest = _buyBronzeChestButton.control->FindInParents<LootBoxContainerUI>()->GetLootBoxData();
  const auto isItsItem = [this](const std::shared_ptr<GearInstance>& owned) {
    // The same gear at another tier is not the chest's item, so both are compared.
    return &owned->GetGearData() == &_gearInstance->GetGearData() &&
           owned->CurrentTier() == _gearInstance->CurrentTier();
  };
  return chest.CanAffordKeyPrice() && std::ranges::none_of(GameManager::Instance().OwnedGear(), isItsItem);
}

void MainMenuTutorialCanvasUI::ShowShopBackButtonStep() {
  _darkBackgroundImage->Show();
  SpawnRectTransformToHighlight(_shopBackButton, DarkImage())
      .AddListener(this, &MainMenuTutorialCanvasUI::ShowMainMenuGearButtonStep);
}

void MainMenuTutorialCanvasUI::ShowMainMenuGearButtonStep() {
  // No next step is chained here: the hero screen calls StartGearInstanceButtonStep as it opens.
  SpawnRectTransformToHighlight(_mainMenuGearButton, DarkImage());
}

void MainMenuTutorialCanvasUI::StartGearInstanceButtonStep(GearButtonUI* button) {
  Run(ShowGearInstanceButtonStep(button));
}

Sequence MainMenuTutorialCanvasUI::ShowGearInstanceButtonStep(Ref<GearButtonUI> button) {
  co_await EndOfFrame();
  // Checked only after the wait, so this covers both a missing button and one destroyed during the
  // frame.
  if (!button) {
    End();
    co_return;
  }
  // The button itself is lifted, since a copy would know neither its item nor its listeners. A gap keeps its place.
  Entity& item = button->GetEntity();
  RectTransform& gap = item.Parent()->AddChild(std::make_unique<Entity>("Gap")).Add<RectTransform>();
  gap.SetPivot(item.Get<RectTransform>().Pivot());
  // The gap takes the item's index before the item leaves, so the neighbours keep their order.
  gap.GetEntity().SetSiblingIndex(item.SiblingIndex());
  _highlightedOriginal = gap;
  button->GetButton().AddListener(this, [this, button, gap = Ref(gap.GetEntity())] {
    button->GetButton().RemoveListeners(this);
    // The parent is set before the index, which counts among that parent's children, and the gap
    // is destroyed only after both are read.
    button->GetEntity().SetParent(gap->Parent());
    button->GetEntity().SetSiblingIndex(gap->SiblingIndex());
    gap->Destroy();
    ClearHighlight();
    _equipButtonDarkBackgroundImage->Show();
    Run(ShowEquipGearButtonStep());
  });
  item.SetParent(_darkBackgroundImage);
  PointAt(item, _gearButtonArrow);
}

Sequence MainMenuTutorialCanvasUI::ShowEquipGearButtonStep() {
  co_await EndOfFrame();
  GearPopupUI& popup = *GameManager::Instance().SpawnedGearPopup();
  // Pressing equip only clears the highlight; the popup's closing is what ends the tutorial,
  // whether or not the item was equipped.
  popup.OnClosed.SubscribeOnce(this, [this] { End(); });
  SpawnRectTransformToHighlight({popup.EquipButton().Get<RectTransform>(), _equipButtonArrow},
                                *_equipButtonDarkBackgroundImage);
}

// Steps may also stop here early, since clearing with nothing highlighted does nothing. From now
// on Running returns null.
void MainMenuTutorialCanvasUI::End() {
  _isTutorial = false;
  ClearHighlight();
  _darkBackgroundImage->Hide();
  _equipButtonDarkBackgroundImage->Hide();
}

Button& MainMenuTutorialCanvasUI::SpawnRectTransformToHighlight(const Highlight& highlight, Entity& darkImage) {
  const RectTransform& control = *highlight.control;
  RectTransform& copy = Spawn(control, {&darkImage});
  copy.SetSize(control.Size());
  copy.GetEntity().SetPosition(control.Position());
  _highlightedOriginal = highlight.control;
  _currentHighlightedRectTransform = copy;
  PointAt(copy.GetEntity(), highlight.arrow);

  auto& button = copy.Get<Button>();
  // Added before the caller's listener: a step that spawns the next copy at once would lose it if
  // clearing came later.
  button.AddListener(this, &MainMenuTutorialCanvasUI::ClearHighlight);
  return button;
}

void MainMenuTutorialCanvasUI::PointAt(Entity& control, const ArrowHintUI::Motion& motion) {
  _spawnedClickIndicator = _clickIndicatorPrefab.SpawnUnder(control);
  _spawnedClickIndicator->Setup(motion);
}

void MainMenuTutorialCanvasUI::ClearHighlight() {
  // The arrow is destroyed on its own because it may hang on the lifted item, which must stay.
  // Emptying each reference first lets a second call find nothing to do.
  if (const auto arrow = std::exchange(_spawnedClickIndicator, {})) arrow->GetEntity().Destroy();
  if (const auto copy = std::exchange(_currentHighlightedRectTransform, {})) copy->GetEntity().Destroy();
}

}  // namespace bk
