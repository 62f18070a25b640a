/*
 * Adds the game services sign-in and links to the audio switches. Of the two sign-in containers
 * exactly one is active, chosen by the current authentication state when the popup opens and again
 * whenever a sign-in is reported.
 */
#include "meta/settings/settings_popup_ui.h"

#include "core/services/google_play_games_manager.h"
#include "engine/content/register.h"
#include "platform/platform.h"

namespace bk {

REGISTER_TYPE(SettingsPopupUI, OnClickSignInGooglePlayGames, OnClickOpenLink)

void SettingsPopupUI::OnEnable() {
  AudioSwitchesUI::OnEnable();
  _androidContainer->Show();
  // Reads the state once by hand, because the subscription reports just later sign-ins.
  UpdateAndroidContainer();
  GooglePlayGamesManager::Instance().OnSignedIn.Subscribe(this, [this] { UpdateAndroidContainer(); });
}

void SettingsPopupUI::OnDisable() {
  // The manager may already be gone here, hence TryInstance and the null test.
  if (auto* services = GooglePlayGamesManager::TryInstance()) services->OnSignedIn.Unsubscribe(this);
}

void SettingsPopupUI::UpdateAndroidContainer() {
  const bool signedIn = GooglePlayGamesManager::Instance().IsAuthenticated();
  _androidSignInContainer->SetActive(!signedIn);
  _androidSignedInContainer->SetActive(signedIn);
}

void SettingsPopupUI::OnClickSignInGooglePlayGames() { GooglePlayGamesManager::Instance().ManuallySignIn(); }

void SettingsPopupUI::OnClickOpenLink(const std::string& link) { platform::Platform::Current().OpenLink(link); }

}  // namespace bk
