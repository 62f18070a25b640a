/*
 * Builds one rung, an entry and its progress bar, for each unlock and then keeps the bars in step
 * with the upgrades made. The rungs are built once, on the first frame; later level changes only
 * redraw the bars and the count. Clicking an entry opens a popover with its description, and the
 * next finger down removes it.
 */
#include "meta/town/town_unlock_sidebar_ui.h"

#include "core/state/game_manager.h"
#include "engine/content/register.h"
#include "engine/input/input.h"

namespace bk {

REGISTER_TYPE(TownUnlockSidebarUI)

void TownUnlockSidebarUI::OnFirstFrame() {
  const GameManager& game = GameManager::Instance();
  Input::Instance().OnFingerDown.Subscribe(this, &TownUnlockSidebarUI::DestroyPopover);
  for (TownUnlockData* unlock : game.TownUnlockDataDB()) {
    TownUnlockContainerUI& container = _townUnlockContainerPrefab.SpawnUnder(*_townUnlockContainersHolder);
    container.SetupUI(*unlock);
    container.IconBackgroundButton().AddListener(this, [this, &container] { SpawnPopover(container); });
    _rungs.push_back({container, _townUnlockProgressBarPrefab.SpawnUnder(*_townUnlockProgressBarsHolder)});
  }
  UpdateProgressBars();
  FocusOnCurrentTownUnlock();
  for (TownUpgradeData* upgrade : game.TownUpgradeDataDB()) {
    upgrade->OnLevelChanged.Subscribe(this, &TownUnlockSidebarUI::UpdateProgressBars);
  }
}

void TownUnlockSidebarUI::FocusOnCurrentTownUnlock() {
  // The list is empty if the component is enabled before its first frame. Going on would step back
  // from the end of an empty list.
  if (_rungs.empty()) return;
  const auto isLocked = [](const Rung& rung) { return !rung.container->GetTownUnlockData().IsUnlocked(); };
  // The search leaves out the last rung, and finding nothing returns that very rung. So with
  // everything unlocked the view goes to the top of the ladder instead of past its end.
  _scrollRect->FocusOn(std::find_if(_rungs.begin(), _rungs.end() - 1, isLocked)->container->Get<RectTransform>());
}

void TownUnlockSidebarUI::UpdateProgressBars() {
  const int made = GameManager::Instance().TotalTownUpgradesMade();
  _upgradesMadeText->SetText(std::to_string(made));
  // Requirements are running totals, while each bar covers just its own stretch. With requirements
  // of 5, 12 and 20 and 9 upgrades made, the first bar is full once unlocked and the second shows
  // 9 - 5 = 4 of 12 - 5 = 7.
  int requiredBefore = 0;
  for (const auto& [container, bar] : _rungs) {
    const TownUnlockData& unlock = container->GetTownUnlockData();
    if (!unlock.IsUnlocked()) {
      bar->SetProgressBar(made - requiredBefore, unlock.UpgradesRequired() - requiredBefore);
      // Bars above the first locked unlock aren't touched.
      return;
    }
    bar->SetFilledProgressBar();
    requiredBefore = unlock.UpgradesRequired();
  }
}

void TownUnlockSidebarUI::SpawnPopover(const TownUnlockContainerUI& container) {
  // While a popover is recorded a call only removes it, so there is one at most.
  if (_spawnedTownUnlockInfoPopover) {
    DestroyPopover();
    return;
  }
  TownUnlockInfoPopoverUI& popover = _townUnlockInfoPopoverPrefab.SpawnUnder(container.GetEntity());
  popover.GetEntity().SetParent(&GetEntity());  // Out from under the list's mask.
  popover.SetupUI(container.GetTownUnlockData());
  _spawnedTownUnlockInfoPopover = popover.GetEntity();
}

void TownUnlockSidebarUI::DestroyPopover() {
  if (_spawnedTownUnlockInfoPopover) _spawnedTownUnlockInfoPopover->Destroy();
  // Cleared so that the next call opens a popover again.
  _spawnedTownUnlockInfoPopover = {};
}

}  // namespace bk
