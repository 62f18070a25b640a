/*
 * Remembers the tapped language and applies it after the player confirms. Tapping the language
 * already in use asks nothing. A confirmed choice is selected, stored in the preferences and
 * followed by a load of the boot scene.
 */
#include "meta/settings/language_popup_ui.h"

#include "core/state/game_manager.h"
#include "core/state/scene_names.h"
#include "engine/content/register.h"
#include "engine/text/localization.h"
#include "platform/platform.h"

namespace bk {

REGISTER_TYPE(LanguagePopupUI, OnClickChangeLanguage, OnClickConfirm)

void LanguagePopupUI::OnClickChangeLanguage(const std::string& code) {
  _clickedLocale = code;
  if (code != Localization::Instance().SelectedLocale()) _confirmChangeLanguagePopup->Show();
}

void LanguagePopupUI::OnClickConfirm() {
  _confirmChangeLanguagePopup->Hide();
  // An unavailable language closes the question and leaves the selection and the stored preference
  // as they were.
  if (!Localization::Instance().IsAvailable(_clickedLocale)) return;

  Localization::Instance().SelectLocale(_clickedLocale);
  platform::Platform::Current().GetPreferences().SetString(Localization::kSelectedLocaleKey, _clickedLocale);
  GameManager::Instance().LoadScene(kBootScene);
}

}  // namespace bk
