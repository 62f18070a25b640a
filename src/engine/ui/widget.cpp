/*
 * Finds a widget's rectangle on the first request, adds one if there is none, and remembers it.
 */
#include "engine/ui/widget.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(Widget)

RectTransform& Widget::GetRectTransform() const {
  if (!_rectTransform) _rectTransform = Find<RectTransform>();
  if (!_rectTransform) _rectTransform = GetEntity().Add<RectTransform>();
  return *_rectTransform;
}

}  // namespace bk
