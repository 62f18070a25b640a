#include "meta/town/town_unlock_popup_ui.h"

#include "engine/content/register.h"
#include "meta/town/town_unlock_data.h"

namespace bk {

REGISTER_TYPE(TownUnlockPopupUI)

void TownUnlockPopupUI::SetupUI(const TownUnlockData& unlock) {
  GetEntity().Show();
  SetClosable(false);
  RunAfter(_waitBeforeCanClose, [this] { SetClosable(true); });
  _nameText->SetText(unlock.DisplayName());
  _unlockIconImage->SetSprite(unlock.UnlockIcon());
  _unlockIconImage->SetNativeSize();
}

void TownUnlockPopupUI::SetClosable(bool closable) {
  _closePopupButton->SetInteractable(closable);
  _tapAnywhereToExit->SetActive(closable);
}

}  // namespace bk
