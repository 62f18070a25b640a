/*
 * Starts a pop-in tween at each enabling, and kills it when the object is disabled.
 */
#include "level/scenery/popup_tween_effect.h"

#include "engine/content/register.h"
#include "engine/ui/ui_tweens.h"

namespace bk {

REGISTER_TYPE(PopupTweenEffect)

void PopupTweenEffect::OnEnable() { _tween = PopIn(GetEntity(), _startScale, _duration).InRealTime(); }

}  // namespace bk
