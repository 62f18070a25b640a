#pragma once

#include "engine/ui/widget.h"

namespace bk {

/// Springs its subtree into place whenever it is shown. Only the drawing moves, so it can be measured and tapped at
/// once.
class Entrance final : public Widget {
 public:
  void AdjustBrush(Brush& brush) const override;

 private:
  void OnEnable() override;

  Vec2 _from{0, -24};
  float _seconds = 0.25F;

  double _shownAt = 0;

  AUTHORED(Entrance, Widget, _from, _seconds)
};

}  // namespace bk
