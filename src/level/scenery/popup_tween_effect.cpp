#include "level/scenery/popup_tween_effect.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(PopupTweenEffect)

void PopupTweenEffect::OnEnable() {
  GetEntity().SetLocalScale(_startScale);
  _tween = TweenScale(GetEntity(), 1, _duration).WithEase(Ease::OutBack).InRealTime();
}

}  // namespace bk
