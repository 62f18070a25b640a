/*
 * Builds the hero screen each time it is enabled and keeps it current until it is disabled.
 * Enabling subscribes to training levels, coins and equipment changes, then spawns the equipped
 * buttons, lists all gear and draws the totals. A click on an item opens its popup, and a tier
 * change while that popup exists sorts the inventory again and updates the totals. A change of
 * equipment arrives through OnGearChanged, which also replaces the slot's button and shows the
 * difference in stats.
 */
#include "meta/gear/equip_gear_menu_canvas_ui.h"

#include <array>

#include "core/utilities/lists.h"
#include "engine/content/register.h"
#include "meta/gear/gear_grid_ui.h"
#include "meta/gear/gear_popup_ui.h"
#include "meta/gear/gear_selectors.h"
#include "meta/gear/stat_change_text_effect.h"
#include "meta/training/player_training_stat_data.h"
#include "meta/tutorial/main_menu_tutorial_canvas_ui.h"

namespace bk {
namespace {

bool IsMeleeDamage(GearType slot) { return slot == GearType::MeleeWeapon || slot == GearType::Ring; }
bool IsRangedDamage(GearType slot) { return slot == GearType::RangedWeapon || slot == GearType::Artefact; }

}  // namespace

REGISTER_TYPE(EquipGearMenuCanvasUI, OnClickGearCategory)

void EquipGearMenuCanvasUI::OnCreate() {
  // Subscribed once here because OnDisable doesn't drop it; OnEnable runs again each time the
  // screen is shown.
  _inventory->OnGearClicked.Subscribe(this, [this](const auto& gear) { OnClickGear(gear, GearButtonType::Inventory); });
}

void EquipGearMenuCanvasUI::OnEnable() {
  auto& game = GameManager::Instance();
  for (auto* stat : game.PlayerTrainingStats()) {
    stat->OnLevelChanged.Subscribe(this, &EquipGearMenuCanvasUI::UpdateTotals);
    stat->OnLevelChanged.Subscribe(this, &EquipGearMenuCanvasUI::UpdateTrainingIcon);
  }
  game.OnGearChanged.Subscribe(this, &EquipGearMenuCanvasUI::OnGearChanged);
  game.Coins().OnAmountChanged.Subscribe(this, &EquipGearMenuCanvasUI::UpdateTrainingIcon);

  for (const auto& [slot, gear] : game.EquippedGear()) SpawnEquippedGearButton(gear);
  // Without this reset, a category 0 left from the last visit would make the next call return
  // early, and the inventory wouldn't be listed afresh.
  _currentSelectedGearCategory = kNoCategory;
  OnClickGearCategory(0);
  UpdateTotals();
  UpdateTrainingIcon();
  // This has to follow the listing above, which spawns the button that the tutorial is handed.
  if (auto* tutorial = MainMenuTutorialCanvasUI::Running()) {
    tutorial->StartGearInstanceButtonStep(_inventory->ButtonOf(*tutorial->GetGearInstance()));
  }
}

void EquipGearMenuCanvasUI::OnDisable() {
  auto& game = GameManager::Instance();
  for (auto* stat : game.PlayerTrainingStats()) stat->OnLevelChanged.Unsubscribe(this);
  game.OnGearChanged.Unsubscribe(this);
  game.Coins().OnAmountChanged.Unsubscribe(this);
}

void EquipGearMenuCanvasUI::OnClickGearCategory(int category) {
  // The exchange stores the new category and returns the old one, so choosing the current category
  // again leaves the list and its scroll position alone.
  if (std::exchange(_currentSelectedGearCategory, category) == category) return;
  _inventory->List(category, GearButtonType::Inventory);
  for (int i = 0; i < CountOf(_selectGearCategoryButtons); ++i) _selectGearCategoryButtons[i]->Select(i == category);
}

void EquipGearMenuCanvasUI::SpawnEquippedGearButton(const std::shared_ptr<GearInstance>& gear) {
  const GearType slot = gear->GetGearData().Type();
  Ref<GearButtonUI>& button = _equippedGearButtons[slot];
  // The slot may still hold a button from an earlier visit or for the item that was just replaced.
  if (button) button->GetEntity().Destroy();
  button = GameManager::Instance().GearButtonPrefab().SpawnUnder(*_gearSlots.at(slot));
  button->Setup(gear, GearButtonType::Equip);
  button->GetButton().AddListener(this, [this, gear] { OnClickGear(gear, GearButtonType::Equip); });
}

void EquipGearMenuCanvasUI::OnClickGear(const std::shared_ptr<GearInstance>& gear, GearButtonType type) {
  // The popup is the subscriber, so that following the item ends with it, however it goes.
  GearPopupUI& popup = GameManager::Instance().SpawnGearPopup(gear, type);
  // The popup's subscription can outlast this screen, so the menu is held as a Ref and tested
  // before use.
  gear->OnTierChanged.Subscribe(&popup, [menu = Ref(this)] {
    if (!menu) return;
    menu->_inventory->Sort();
    menu->UpdateTotals();
  });
}

void EquipGearMenuCanvasUI::OnGearChanged(const GameManager::GearChangedEventArgs& change) {
  SpawnEquippedGearButton(change.newGear);
  _inventory->Sort();
  UpdateTotals();
  // An item of stat 25 in place of one of 10 gives 15, the reverse gives -15, and equal stats
  // spawn no effect.
  if (const float gain = change.newGear->BaseStat() - change.oldGear->BaseStat(); gain != 0) {
    _statChangeEffectPrefab.SpawnUnder(TotalTextOf(change.newGear->GetGearData().Type()).GetEntity()).Setup(gain);
  }
}

void EquipGearMenuCanvasUI::UpdateTotals() {
  const auto& game = GameManager::Instance();
  _totalMeleeDamageText->SetText(GameManager::GetDisplayAmount(game.CalculateTotalMeleeDamage()));
  _totalRangedDamageText->SetText(GameManager::GetDisplayAmount(game.CalculateTotalRangedDamage()));
  _totalHealthText->SetText(GameManager::GetDisplayAmount(game.CalculateTotalHealth()));
}

void EquipGearMenuCanvasUI::UpdateTrainingIcon() {
  _canUpgradePlayerTrainingStatIcon->SetActive(GameManager::Instance().CanUpgradePlayerTrainingStat());
}

Text& EquipGearMenuCanvasUI::TotalTextOf(GearType slot) const {
  if (IsMeleeDamage(slot)) return *_totalMeleeDamageText;
  if (IsRangedDamage(slot)) return *_totalRangedDamageText;
  // Slots outside both damage groups count towards health.
  return *_totalHealthText;
}

}  // namespace bk
