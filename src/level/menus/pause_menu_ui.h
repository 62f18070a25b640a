#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/text/localized_string.h"

namespace bk {

class Image;
class Text;

/// The pause menu's title and its two switches. Its other buttons are the HUD's.
class PauseMenuUI final : public Component {
 public:
  void OnClickToggleMusic();
  void OnClickToggleSound();

 private:
  void OnEnable() override;
  void ShowSwitches();

  Ref<Text> _chapterAndLevelText;
  LocalizedString _goldRushLocalizedString;
  Ref<Entity> _restartButton;
  Ref<Image> _musicIconImage;
  Picture _musicEnabledIcon;
  Picture _musicDisabledIcon;
  Ref<Image> _soundIconImage;
  Picture _soundEnabledIcon;
  Picture _soundDisabledIcon;

  AUTHORED(PauseMenuUI, Component, _chapterAndLevelText, _goldRushLocalizedString, _restartButton, _musicIconImage,
           _musicEnabledIcon, _musicDisabledIcon, _soundIconImage, _soundEnabledIcon, _soundDisabledIcon)
};

}  // namespace bk
