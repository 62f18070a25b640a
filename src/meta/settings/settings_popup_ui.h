#pragma once

#include <string>

#include "core/audio/audio_switches_ui.h"

namespace bk {

/// The switches for music and sound, the sign-in to the platform's game services, and links.
class SettingsPopupUI final : public AudioSwitchesUI {
 public:
  void OnClickSignInGooglePlayGames();
  /// A web address, or the name of one in the settings.
  void OnClickOpenLink(const std::string& link);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void UpdateAndroidContainer();

  Ref<Entity> _androidContainer;
  Ref<Entity> _androidSignInContainer;
  Ref<Entity> _androidSignedInContainer;

  AUTHORED(SettingsPopupUI, AudioSwitchesUI, _androidContainer, _androidSignInContainer, _androidSignedInContainer)
};

}  // namespace bk
