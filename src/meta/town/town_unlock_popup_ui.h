#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bk {

class TownUnlockData;

/// Announces a town unlock. For a moment it can't be closed, so that a player who is tapping through upgrades sees it.
class TownUnlockPopupUI final : public Component {
 public:
  void SetupUI(const TownUnlockData& unlock);

 private:
  Sequence WaitBeforeCanClose();
  void SetClosable(bool closable);

  Ref<Button> _closePopupButton;
  Ref<Text> _nameText;
  Ref<Image> _unlockIconImage;
  Ref<Entity> _tapAnywhereToExit;
  float _waitBeforeCanClose = 0;

  AUTHORED(TownUnlockPopupUI, Component, _closePopupButton, _nameText, _unlockIconImage, _tapAnywhereToExit,
           _waitBeforeCanClose)
};

}  // namespace bk
