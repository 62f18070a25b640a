#pragma once

#include "core/audio/audio_switches_ui.h"
#include "engine/text/localized_string.h"

namespace bk {

class Text;

/// The pause menu's title and its two switches. Its other buttons are the HUD's.
class PauseMenuUI final : public AudioSwitchesUI {
 private:
  void OnEnable() override;

  Ref<Text> _chapterAndLevelText;
  LocalizedString _goldRushLocalizedString;
  Ref<Entity> _restartButton;

  AUTHORED(PauseMenuUI, AudioSwitchesUI, _chapterAndLevelText, _goldRushLocalizedString, _restartButton)
};

}  // namespace bk
