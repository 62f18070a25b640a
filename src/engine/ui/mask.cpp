/*
 * Narrows the brush's clip to the mask's world bounds, shifted by the brush's offset, so a nested
 * mask can't widen an outer one.
 */
#include "engine/ui/mask.h"

#include "engine/content/register.h"
#include "engine/ui/brush.h"

namespace bk {

REGISTER_TYPE(Mask)

void Mask::AdjustBrush(Brush& brush) const {
  const Rect bounds = GetRectTransform().WorldBounds();
  const Rect own{bounds.min + brush.offset, bounds.max + brush.offset};
  const Rect outer = brush.clip.value_or(own);
  brush.clip = Rect{glm::max(outer.min, own.min), glm::min(outer.max, own.max)};
}

}  // namespace bk
