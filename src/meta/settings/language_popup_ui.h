#pragma once

#include <string>

#include "engine/ui/scroll_view.h"

namespace bk {

/// The list of languages. A change restarts the game, so it asks first.
class LanguagePopupUI final : public Component {
 public:
  void OnClickChangeLanguage(const std::string& code);
  void OnClickConfirm();

 private:
  void OnEnable() override { _scrollRect->SetVerticalPosition(1); }

  Ref<ScrollView> _scrollRect;
  Ref<Entity> _confirmChangeLanguagePopup;
  std::string _clickedLocale;

  AUTHORED(LanguagePopupUI, Component, _scrollRect, _confirmChangeLanguagePopup)
};

}  // namespace bk
