/*
 * Keeps the shop's tabs and its scroll position in step, in both directions. A tab click colours
 * the tab and moves the view, while any scrolling recomputes the nearest section and colours its
 * tab. Both ways meet in one method that recolours the whole row.
 */
#include "meta/shop/shop_menu_canvas_ui.h"

#include <algorithm>
#include <cmath>

#include "core/utilities/lists.h"
#include "engine/content/register.h"
#include "meta/tutorial/main_menu_tutorial_canvas_ui.h"

namespace bk {

REGISTER_TYPE(ShopMenuCanvasUI, OnClickGoToSection)

void ShopMenuCanvasUI::OnCreate() {
  _scrollRect->OnValueChanged.Subscribe(this, [this] { SelectSectionNavigationButton(GetCurrentSectionIndex()); });
}

void ShopMenuCanvasUI::OnEnable() {
  // During the tutorial the view is left where it is.
  if (!MainMenuTutorialCanvasUI::Running()) OnClickGoToSection(0);
}

void ShopMenuCanvasUI::OnClickGoToSection(int index) {
  SelectSectionNavigationButton(index);
  _scrollRect->FocusOn(*_sections.at(index));
}

int ShopMenuCanvasUI::GetCurrentSectionIndex() const {
  const float middle = _scrollRect->Viewport().WorldBounds().Center().x;
  // With centres at 100, 500 and 900 and the middle at 620, the distances are 520, 120 and 280,
  // which gives index 1.
  const auto nearest = std::ranges::min_element(
      _sections, {}, [middle](const auto& section) { return std::abs(section->WorldBounds().Center().x - middle); });
  // Without this check an empty list would give 0, a section that doesn't exist.
  return _sections.empty() ? -1 : static_cast<int>(nearest - _sections.begin());
}

void ShopMenuCanvasUI::SelectSectionNavigationButton(int index) {
  // An index of -1 matches no tab, so all turn white.
  for (int i = 0; i < CountOf(_sectionNavigationButtons); ++i) {
    _sectionNavigationButtons[i]->SetColor(i == index ? _sectionNavigationButtonSelectedColor : kWhite);
  }
}

}  // namespace bk
