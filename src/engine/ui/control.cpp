/*
 * Decides whether a control takes input: its own switch isn't enough, as each live group at or
 * above it must allow it too.
 */
#include "engine/ui/control.h"

#include "engine/content/register.h"
#include "engine/ui/canvas_group.h"

namespace bk {

REGISTER_TYPE(Control, SetInteractable)

bool Control::AcceptsInput() const { return IsRunning() && _interactable && CanvasGroup::AllowInput(GetEntity()); }

}  // namespace bk
