#pragma once

#include "engine/ui/widget.h"

namespace bk {

/// Draws the world sprites below it as part of its canvas, in their own sorting order. Their place and size come from
/// the objects in between: a scale of 32 shows them as large as an image of the same art.
class ModelView final : public Widget {
 public:
  void Draw(DrawList& list, const Brush& brush) const override;

  AUTHORED(ModelView, Widget)
};

}  // namespace bk
