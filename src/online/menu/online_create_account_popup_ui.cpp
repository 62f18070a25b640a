/*
 * Takes the typed name through two local checks, for emptiness and for banned words, and then has
 * the online manager create the account. Success opens the online menu and hides this popup. Every
 * refusal, local or from the request, ends in a toast and leaves the popup open for another try.
 */
#include "online/menu/online_create_account_popup_ui.h"

#include <algorithm>
#include <cctype>

#include "core/state/game_manager.h"
#include "engine/content/register.h"
#include "engine/ui/text_input.h"
#include "meta/menu/main_menu_manager.h"
#include "online/online_manager.h"

namespace bk {

REGISTER_TYPE(OnlineCreateAccountPopupUI, OnClickCreateAccount)

void OnlineCreateAccountPopupUI::OnClickCreateAccount() {
  std::string username = _inputField->GetText();
  if (username.empty()) {
    GameManager::Instance().SpawnToast(_enterUsernameLocalizedString);
  } else if (HasBannedWord(username)) {
    GameManager::Instance().SpawnToast(_usernameNotAllowedLocalizedString);
  } else {
    Run(CreateAccount(std::move(username)));
  }
}

bool OnlineCreateAccountPopupUI::HasBannedWord(std::string_view username) const {
  // The unsigned parameters matter: tolower is undefined for negative char values other than EOF,
  // which bytes beyond ASCII can be.
  const auto alike = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  return std::ranges::any_of(_bannedWords, [&](const std::string& word) {
    // An empty entry would be found in every name, so it is skipped. Matches count anywhere: "cat"
    // also bars "Concatenate".
    return !word.empty() &&
           std::search(username.begin(), username.end(), word.begin(), word.end(), alike) != username.end();
  });
}

Sequence OnlineCreateAccountPopupUI::CreateAccount(std::string username) {
  OnlineManager& online = OnlineManager::Instance();
  const auto response = co_await online.OnlineOverlay().During(online.CreateAccount(std::move(username)));
  if (response.success) {
    MainMenuManager::Instance().OnlineMenuPopup().Show();
    GetEntity().Hide();
  } else {
    GameManager::Instance().SpawnToast(DescribeError(response.error));
  }
}

// Only two errors have words of their own here; the rest go to the manager.
const LocalizedString& OnlineCreateAccountPopupUI::DescribeError(std::string_view error) const {
  if (error == ranked::kUserAlreadyExists) return _youHaveAccountLocalizedString;
  if (error == ranked::kUsernameTaken) return _usernameTakenLocalizedString;
  return OnlineManager::Instance().DescribeError(error);
}

}  // namespace bk
