/*
 * Fades a subtree through the brush and answers whether the groups above an object let input
 * through.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/register.h"
#include "engine/ui/brush.h"

namespace bk {

REGISTER_TYPE(CanvasGroup)

bool CanvasGroup::AllowInput(const Entity& entity) {
  const auto* group = entity.Find<CanvasGroup>();
  // A group that isn't live forbids nothing, and the search goes on to the parent.
  if (group && group->IsLive() && !group->_interactable) return false;
  return !entity.Parent() || AllowInput(*entity.Parent());
}

// Nested groups multiply: 0.5 within 0.5 draws at 0.25.
void CanvasGroup::AdjustBrush(Brush& brush) const { brush.tint.a *= _alpha; }

}  // namespace bk
