/*
 * Runs the dismantling menu. Enabling it lists the owned gear. Clicks on items and on tier toggles
 * both go through SetSelected, which keeps the chosen list and the buttons' overlays in step, and
 * ShowYield then redraws the total. Confirming takes the chosen items out of the owned gear and
 * the grid, adds the yield, saves and opens the result screen.
 */
#include "meta/gear/dismantle_gear_menu_canvas.h"

#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "core/widgets/currency_container_ui.h"
#include "engine/content/register.h"
#include "meta/gear/gear_grid_ui.h"
#include "meta/gear/gear_selectors.h"
#include "meta/reveal/dismantle_screen_ui.h"

namespace bk {

REGISTER_TYPE(DismantleGearMenuCanvas, OnClickSelectTier, OnClickDismantle)

void DismantleGearMenuCanvas::OnCreate() {
  _inventory->OnGearClicked.Subscribe(this, &DismantleGearMenuCanvas::OnClickGear);
}

void DismantleGearMenuCanvas::OnEnable() {
  _inventory->List(0, GearButtonType::Dismantle);
  ShowYield();
}

void DismantleGearMenuCanvas::OnDisable() {
  _selectedGearToDismantle.clear();
  _inventory->Clear();
}

void DismantleGearMenuCanvas::OnClickGear(const std::shared_ptr<GearInstance>& gear) {
  const auto& game = GameManager::Instance();
  // Equipped gear is refused here and skipped by the tier toggles, so neither way puts a worn item
  // in the list.
  if (game.IsGearEquipped(*gear)) return game.SpawnToast(_cannotDismantleEquippedGearLocalizedString);
  SetSelected(gear, IndexOf(_selectedGearToDismantle, gear) < 0);
  ShowYield();
}

void DismantleGearMenuCanvas::OnClickSelectTier(int tier) {
  // Tiers count from 1 and the vector from 0, so tier 3 is entry 2.
  SelectTierGearButtonUI& toggle = *_selectTierButtons.at(tier - 1);
  toggle.SetIsSelected(!toggle.IsSelected());
  for (const auto& gear : _inventory->ListedGear()) {
    if (gear->CurrentTier() != tier || GameManager::Instance().IsGearEquipped(*gear)) continue;
    SetSelected(gear, toggle.IsSelected());
  }
  ShowYield();
}

void DismantleGearMenuCanvas::OnClickDismantle() {
  auto& game = GameManager::Instance();
  // Worked out before the loop, which empties the selection and would leave a yield of 0.
  const int yield = Yield();
  // The exchange gives the loop its own list, whose pointers keep each item alive while it is
  // taken out of the owned gear and then looked up in the grid.
  for (const auto& gear : std::exchange(_selectedGearToDismantle, {})) {
    std::erase(game.OwnedGear(), gear);
    _inventory->Remove(*gear);
  }
  game.GetCurrencyData(CurrencyType::Dismantle).Add(yield);
  SaveManager::Instance().Save();

  ShowYield();
  for (const auto& toggle : _selectTierButtons) toggle->SetIsSelected(false);
  _dismantleScreenPrefab.SpawnUnder(game.FullScreenContainerTransform()).Setup(yield);
}

void DismantleGearMenuCanvas::SetSelected(const std::shared_ptr<GearInstance>& gear, bool selected) {
  // Erasing first keeps an item from being listed twice when a tier toggle selects one that was
  // already picked, which would count its yield double.
  std::erase(_selectedGearToDismantle, gear);
  if (selected) _selectedGearToDismantle.push_back(gear);
  // The item must be in the grid, as ButtonOf returns null for one that isn't.
  _inventory->ButtonOf(*gear)->SelectDismantle(selected);
}

int DismantleGearMenuCanvas::Yield() const {
  int yield = 0;
  for (const auto& gear : _selectedGearToDismantle) yield += gear->GetTierData().DismantleAmount();
  return yield;
}

void DismantleGearMenuCanvas::ShowYield() {
  _dismantleCurrencyContainer->Setup(CurrencyType::Dismantle, Yield());
  _dismantleButton->SetActive(!_selectedGearToDismantle.empty());
}

}  // namespace bk
