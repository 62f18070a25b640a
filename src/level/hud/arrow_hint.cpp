/*
 * Runs an endless back-and-forth tween between enabling and disabling.
 */
#include "level/hud/arrow_hint.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(ArrowHint)

void ArrowHint::OnEnable() {
  // Read anew at every enabling, so the arrow may be moved while hidden.
  _originalPosition = GetEntity().LocalPosition();
  _tween = TweenLocalPosition(GetEntity(), _originalPosition + _moveToPosition, _duration)
               .WithEase(Ease::InOutSine)
               .Looping(Tween::Loop::Yoyo);
}

void ArrowHint::OnDisable() {
  // Killed first, or the tween would move the object away again.
  _tween.Kill();
  GetEntity().SetLocalPosition(_originalPosition);
}

}  // namespace bk
