/*
 * Spawns a button for each owned item of a category, in sorted order, and passes clicks on through
 * OnGearClicked. The list of buttons is the record of what is shown: sorting, removal and lookup
 * all work from it. Sorting moves the existing buttons instead of spawning new ones, so their
 * listeners and overlays stay.
 */
#include "meta/gear/gear_grid_ui.h"

#include <algorithm>

#include "core/state/game_manager.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(GearGridUI)

void GearGridUI::List(int category, GearButtonType type) {
  Clear();
  _category = category;
  const auto& game = GameManager::Instance();
  auto& scrollView = Get<ScrollView>();
  for (const auto& gear : game.GetSortedGearData(game.OwnedGear(), category)) {
    GearButtonUI& button = game.GearButtonPrefab().SpawnUnder(scrollView.GetContent().GetEntity());
    button.Setup(gear, type);
    button.GetButton().AddListener(this, [this, gear] { OnGearClicked.Raise(gear); });
    _buttons.emplace_back(button);
  }
  scrollView.SetVerticalPosition(1);
}

void GearGridUI::Sort() {
  std::vector<Ref<GearButtonUI>> sorted;
  for (const auto& gear : GameManager::Instance().GetSortedGearData(ListedGear(), _category)) {
    // Sending each button to the end in sorted order leaves all of them in that order after the
    // last move.
    sorted.emplace_back(ButtonOf(*gear))->GetEntity().MoveToLastSibling();
  }
  _buttons = std::move(sorted);
}

void GearGridUI::Remove(const GearInstance& gear) {
  if (GearButtonUI* button = ButtonOf(gear)) {
    button->GetEntity().Destroy();
    std::erase(_buttons, button);
  }
}

void GearGridUI::Clear() {
  for (GearButtonUI* button : std::exchange(_buttons, {})) {
    if (button) button->GetEntity().Destroy();
  }
}

GearList GearGridUI::ListedGear() const {
  GearList listed;
  for (const auto& button : _buttons) listed.push_back(button->GetGearInstance());
  return listed;
}

GearButtonUI* GearGridUI::ButtonOf(const GearInstance& gear) const {
  // Items are compared by address, so two of the same kind and tier are still told apart.
  const auto found =
      std::ranges::find(_buttons, &gear, [](const auto& button) { return button->GetGearInstance().get(); });
  return found == _buttons.end() ? nullptr : found->Get();
}

}  // namespace bk
