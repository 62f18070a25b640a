/*
 * Listens for the platform's sign-in while enabled, and then lets the main menu handle the ranked
 * sign-in before hiding itself. The button only starts the platform's manual sign-in; the event
 * does the rest.
 */
#include "online/menu/online_sign_in_google_play_games_popup_ui.h"

#include "core/services/google_play_games_manager.h"
#include "engine/content/register.h"
#include "meta/menu/main_menu_manager.h"

namespace bk {

REGISTER_TYPE(OnlineSignInGooglePlayGamesPopupUI, OnClickSignIn)

void OnlineSignInGooglePlayGamesPopupUI::OnClickSignIn() const { GooglePlayGamesManager::Instance().ManuallySignIn(); }

void OnlineSignInGooglePlayGamesPopupUI::OnEnable() {
  GooglePlayGamesManager::Instance().OnSignedIn.Subscribe(this, [this] { Run(SignIn()); });
}

void OnlineSignInGooglePlayGamesPopupUI::OnDisable() {
  // TryInstance and the check let this pass when no services instance is left to unsubscribe from.
  if (auto* services = GooglePlayGamesManager::TryInstance()) services->OnSignedIn.Unsubscribe(this);
}

Sequence OnlineSignInGooglePlayGamesPopupUI::SignIn() {
  co_await MainMenuManager::Instance().HandleSignIn();
  GetEntity().Hide();
}

}  // namespace bk
