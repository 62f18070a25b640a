#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/text/localized_string.h"

namespace bk {

class TextInput;

/// Asks a new player for a name. Its length, its letters and whether it is free are for the service to judge.
class OnlineCreateAccountPopupUI final : public Component {
 public:
  void OnClickCreateAccount();

 private:
  bool HasBannedWord(std::string_view username) const;
  Sequence CreateAccount(std::string username);
  const LocalizedString& DescribeError(std::string_view error) const;

  Ref<TextInput> _inputField;
  LocalizedString _enterUsernameLocalizedString;
  LocalizedString _usernameNotAllowedLocalizedString;
  LocalizedString _youHaveAccountLocalizedString;
  LocalizedString _usernameTakenLocalizedString;
  std::vector<std::string> _bannedWords;

  AUTHORED(OnlineCreateAccountPopupUI, Component, _inputField, _enterUsernameLocalizedString,
           _usernameNotAllowedLocalizedString, _youHaveAccountLocalizedString, _usernameTakenLocalizedString,
           _bannedWords)
};

}  // namespace bk
