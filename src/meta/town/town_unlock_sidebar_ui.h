/*
 * Holds the sidebar's templates, the places they are spawned under and the rungs made from them.
 * The first frame fills the ladder, and each enabling scrolls it to the current unlock.
 */
#pragma once

#include "engine/content/template.h"
#include "engine/ui/scroll_view.h"
#include "meta/town/town_unlock_widgets.h"

namespace bk {

/// The ladder of town unlocks, with how far up it the player's upgrades have come.
class TownUnlockSidebarUI final : public Component {
 private:
  // Pairs an unlock's entry with the bar that leads up to it.
  struct Rung {
    Ref<TownUnlockContainerUI> container;
    Ref<TownUnlockProgressBarUI> bar;
  };

  void OnFirstFrame() override;
  void OnEnable() override { FocusOnCurrentTownUnlock(); }

  void FocusOnCurrentTownUnlock();
  void UpdateProgressBars();
  void SpawnPopover(const TownUnlockContainerUI& container);
  void DestroyPopover();

  Ref<ScrollView> _scrollRect;
  Ref<Text> _upgradesMadeText;
  Template<TownUnlockContainerUI> _townUnlockContainerPrefab;
  Ref<Entity> _townUnlockContainersHolder;
  Template<TownUnlockProgressBarUI> _townUnlockProgressBarPrefab;
  Ref<Entity> _townUnlockProgressBarsHolder;
  Template<TownUnlockInfoPopoverUI> _townUnlockInfoPopoverPrefab;

  // In the order of the unlock database. The bars rely on it, since each starts from the
  // requirement of the rung before.
  std::vector<Rung> _rungs;
  // Empty while no popover is open.
  Ref<Entity> _spawnedTownUnlockInfoPopover;

  AUTHORED(TownUnlockSidebarUI, Component, _scrollRect, _upgradesMadeText, _townUnlockContainerPrefab,
           _townUnlockContainersHolder, _townUnlockProgressBarPrefab, _townUnlockProgressBarsHolder,
           _townUnlockInfoPopoverPrefab)
};

}  // namespace bk
