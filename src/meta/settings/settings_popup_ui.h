#pragma once

#include <string>

#include "engine/ui/image.h"

namespace bk {

/// The switches for music and sound, the sign-in to the platform's game services, and links.
class SettingsPopupUI final : public Component {
 public:
  void OnClickToggleMusic();
  void OnClickToggleSound();
  void OnClickSignInGooglePlayGames();
  /// A web address, or the name of one in the settings.
  void OnClickOpenLink(const std::string& link);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateMusicIcon();
  void UpdateSoundIcon();
  void UpdateAndroidContainer();

  Ref<Image> _musicIconImage;
  Picture _musicEnabledIcon;
  Picture _musicDisabledIcon;
  Ref<Image> _soundIconImage;
  Picture _soundEnabledIcon;
  Picture _soundDisabledIcon;
  Ref<Entity> _androidContainer;
  Ref<Entity> _androidSignInContainer;
  Ref<Entity> _androidSignedInContainer;

  AUTHORED(SettingsPopupUI, Component, _musicIconImage, _musicEnabledIcon, _musicDisabledIcon, _soundIconImage,
           _soundEnabledIcon, _soundDisabledIcon, _androidContainer, _androidSignInContainer, _androidSignedInContainer)
};

}  // namespace bk
