#pragma once

#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace bk {

/// The shop's sections lie side by side in one scroll view. The tabs jump between them, and follow the scrolling.
class ShopMenuCanvasUI final : public Component {
 public:
  void OnClickGoToSection(int index);
  CanvasGroup& GetCanvasGroup() const { return Get<CanvasGroup>(); }

 private:
  void OnCreate() override;
  void OnEnable() override;

  /// The section nearest the middle of the view; of two, the earlier. -1 when there are none.
  int GetCurrentSectionIndex() const;
  void SelectSectionNavigationButton(int index);

  Ref<ScrollView> _scrollRect;
  std::vector<Ref<RectTransform>> _sections;
  /// The tabs' labels, in the sections' order.
  std::vector<Ref<Text>> _sectionNavigationButtons;
  Color _sectionNavigationButtonSelectedColor;

  AUTHORED(ShopMenuCanvasUI, Component, _scrollRect, _sections, _sectionNavigationButtons,
           _sectionNavigationButtonSelectedColor)
};

}  // namespace bk
