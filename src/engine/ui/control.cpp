#include "engine/ui/control.h"

#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/ui/canvas_group.h"

namespace bk {

REGISTER_TYPE(Control, SetInteractable)

bool Control::AcceptsInput() const {
  return IsRunning() && _interactable && IsSettled() && CanvasGroup::AllowInput(GetEntity());
}

bool Control::IsSettled() const { return Time::HasReached(Time::RealNow(), _settlesAt); }

void Control::Unsettle() { _settlesAt = Time::RealNow() + _settle; }

}  // namespace bk
