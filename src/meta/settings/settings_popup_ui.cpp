#include "meta/settings/settings_popup_ui.h"

#include "core/audio/audio_manager.h"
#include "core/services/google_play_games_manager.h"
#include "engine/content/register.h"
#include "platform/platform.h"

namespace bk {

REGISTER_TYPE(SettingsPopupUI, OnClickToggleMusic, OnClickToggleSound, OnClickSignInGooglePlayGames, OnClickOpenLink)

void SettingsPopupUI::OnEnable() {
  UpdateMusicIcon();
  UpdateSoundIcon();
  _androidContainer->Show();
  UpdateAndroidContainer();
  GooglePlayGamesManager::Instance().OnSignedIn.Subscribe(this, [this] { UpdateAndroidContainer(); });
}

void SettingsPopupUI::OnDisable() {
  if (auto* services = GooglePlayGamesManager::TryInstance()) services->OnSignedIn.Unsubscribe(this);
}

void SettingsPopupUI::UpdateMusicIcon() {
  _musicIconImage->SetSprite(AudioManager::Instance().IsMusicEnabled() ? _musicEnabledIcon : _musicDisabledIcon);
}

void SettingsPopupUI::UpdateSoundIcon() {
  _soundIconImage->SetSprite(AudioManager::Instance().IsSoundEnabled() ? _soundEnabledIcon : _soundDisabledIcon);
}

void SettingsPopupUI::UpdateAndroidContainer() {
  const bool signedIn = GooglePlayGamesManager::Instance().IsAuthenticated();
  _androidSignInContainer->SetActive(!signedIn);
  _androidSignedInContainer->SetActive(signedIn);
}

void SettingsPopupUI::OnClickToggleMusic() {
  AudioManager::Instance().ToggleMusic();
  UpdateMusicIcon();
}

void SettingsPopupUI::OnClickToggleSound() {
  AudioManager::Instance().ToggleSound();
  UpdateSoundIcon();
}

void SettingsPopupUI::OnClickSignInGooglePlayGames() { GooglePlayGamesManager::Instance().ManuallySignIn(); }

void SettingsPopupUI::OnClickOpenLink(const std::string& link) { platform::Platform::Current().OpenLink(link); }

}  // namespace bk
