#include "core/widgets/toast_ui.h"

#include "engine/content/register.h"
#include "engine/ui/ui_tweens.h"

namespace bk {

REGISTER_TYPE(ToastUI)

void ToastUI::Setup(std::string message) {
  _text->SetText(std::move(message));
  const Vec2 top = _rectTransform->AnchoredPosition() + Vec2(0, _moveDistanceY);
  TweenAnchoredPosition(*_rectTransform, top, _duration).WithEase(Ease::OutCubic).InRealTime();
  TweenAlpha(*_canvasGroup, 0, _duration).WithEase(Ease::InOutQuad).InRealTime().OwnedBy(*this).OnComplete([this] {
    GetEntity().Destroy();
  });
}

}  // namespace bk
