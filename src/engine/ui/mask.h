#pragma once

#include "engine/ui/widget.h"

namespace bk {

/// Cuts its subtree to its rectangle, for the eye and the finger alike.
class Mask final : public Widget {
 public:
  bool AdmitsRay(Vec2 point) const override { return GetRectTransform().ContainsWorldPoint(point); }
  void AdjustBrush(Brush& brush) const override;

  AUTHORED(Mask, Widget)
};

}  // namespace bk
