/*
 * Fills and shows the announcement of an unlock, and starts a timed sequence that holds back
 * closing it.
 */
#include "meta/town/town_unlock_popup_ui.h"

#include "engine/content/register.h"
#include "meta/town/town_unlock_data.h"

namespace bk {

REGISTER_TYPE(TownUnlockPopupUI)

void TownUnlockPopupUI::SetupUI(const TownUnlockData& unlock) {
  GetEntity().Show();
  Run(WaitBeforeCanClose());
  _nameText->SetText(unlock.DisplayName());
  _unlockIconImage->SetSprite(unlock.UnlockIcon());
  // Follows the sprite, since the native size is that of the picture just set.
  _unlockIconImage->SetNativeSize();
}

Sequence TownUnlockPopupUI::WaitBeforeCanClose() {
  SetClosable(false);
  co_await Seconds(_waitBeforeCanClose);
  SetClosable(true);
}

// The button and the hint change together, so the hint shows only while a tap can close the popup.
void TownUnlockPopupUI::SetClosable(bool closable) {
  _closePopupButton->SetInteractable(closable);
  _tapAnywhereToExit->SetActive(closable);
}

}  // namespace bk
