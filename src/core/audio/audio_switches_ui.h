#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace bk {

class Image;

/// A menu with a switch for the music and one for all sound.
class AudioSwitchesUI : public Component {
 public:
  void OnClickToggleMusic();
  void OnClickToggleSound();

 protected:
  /// Overrides call this too.
  void OnEnable() override;

 private:
  void UpdateMusicIcon();
  void UpdateSoundIcon();

  Ref<Image> _musicIconImage;
  Picture _musicEnabledIcon;
  Picture _musicDisabledIcon;
  Ref<Image> _soundIconImage;
  Picture _soundEnabledIcon;
  Picture _soundDisabledIcon;

  AUTHORED(AudioSwitchesUI, Component, _musicIconImage, _musicEnabledIcon, _musicDisabledIcon, _soundIconImage,
           _soundEnabledIcon, _soundDisabledIcon)
};

}  // namespace bk
