/*
 * Draws the sidebar's pieces from the data they are handed. An entry starts in its locked look and
 * changes it when its unlock is announced.
 */
#include "meta/town/town_unlock_widgets.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(TownUnlockContainerUI)
REGISTER_TYPE(TownUnlockProgressBarUI)
REGISTER_TYPE(TownUnlockInfoPopoverUI)

void TownUnlockContainerUI::SetupUI(TownUnlockData& unlock) {
  _townUnlockData = unlock;
  _upgradesRequiredText->SetText(std::to_string(unlock.UpgradesRequired()));
  _iconImage->SetSprite(unlock.Icon());
  if (unlock.IsUnlocked()) {
    UpdateUnlockedUI();
  } else {
    // Once is enough, as the entry has no way back to the locked look.
    unlock.OnUnlocked.SubscribeOnce(this, &TownUnlockContainerUI::UpdateUnlockedUI);
  }
}

void TownUnlockContainerUI::UpdateUnlockedUI() {
  _upgradesRequiredBackgroundImage->SetSprite(_unlockedSprite);
  _iconBackgroundButton->GetImage().SetSprite(_unlockedSprite);
}

void TownUnlockProgressBarUI::SetProgressBar(int upgradesMade, int upgradesRequired) {
  // The comparison also covers a requirement of 0 with 0 made, which would otherwise divide by
  // zero. 4 of 7 gives about 0.57.
  const float fill =
      upgradesMade >= upgradesRequired ? 1 : static_cast<float>(upgradesMade) / static_cast<float>(upgradesRequired);
  _progressBar->SetAnchorMax({1, fill});
  // With no offsets the bar's edges lie on its anchors, so its height follows the fill.
  _progressBar->SetOffsets(Vec2(0), Vec2(0));
}

void TownUnlockInfoPopoverUI::SetupUI(const TownUnlockData& unlock) {
  _nameText->SetText(unlock.DisplayName());
  _descriptionText->SetText(unlock.DisplayDescription());
}

}  // namespace bk
