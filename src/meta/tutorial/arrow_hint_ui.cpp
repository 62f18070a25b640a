#include "meta/tutorial/arrow_hint_ui.h"

#include "engine/animation/tween.h"
#include "engine/content/register.h"
#include "engine/ui/rect_transform.h"

namespace bk {

REGISTER_TYPE(ArrowHintUI)

void ArrowHintUI::Setup(const Motion& motion) {
  auto& rect = Get<RectTransform>();
  rect.SetAnchoredPosition(rect.AnchoredPosition() + motion.start);
  TweenLocalPosition(GetEntity(), GetEntity().LocalPosition() + motion.distance, motion.duration)
      .WithEase(Ease::InOutSine)
      .Looping(Tween::Loop::Yoyo);
}

}  // namespace bk
