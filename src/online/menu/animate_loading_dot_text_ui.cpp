/*
 * Cycles a text through zero to _maxDots dots without end: with 3 it shows 0, 1, 2, 3 and then 0
 * again.
 */
#include "online/menu/animate_loading_dot_text_ui.h"

#include "engine/content/register.h"
#include "engine/ui/text.h"

namespace bk {

REGISTER_TYPE(AnimateLoadingDotTextUI)

Sequence AnimateLoadingDotTextUI::Animate() {
  for (int dots = 0;; dots = (dots + 1) % (_maxDots + 1)) {
    Get<Text>().SetText(std::string(dots, '.'));
    co_await RealSeconds(_waitTime);
  }
}

}  // namespace bk
