/*
 * Sets the message and hands the toast to `FloatAway` with its authored distance and duration.
 */
#include "core/widgets/toast_ui.h"

#include "engine/content/register.h"
#include "engine/ui/ui_tweens.h"

namespace bk {

REGISTER_TYPE(ToastUI)

void ToastUI::Setup(std::string message) {
  _text->SetText(std::move(message));
  FloatAway(*this, *_rectTransform, *_canvasGroup, _moveDistanceY, _duration);
}

}  // namespace bk
