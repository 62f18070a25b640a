#pragma once

#include "engine/ui/widget.h"

namespace bk {

/// Rocks its subtree to and fro for ever, as a boat or a cloud does. Only the drawing moves.
class Sway final : public Widget {
 public:
  void AdjustBrush(Brush& brush) const override;

 private:
  /// How far it goes to either side, and how long a round takes, along each axis.
  Vec2 _by{0, 2};
  Vec2 _seconds{2};
  /// The share of a round that it is ahead, to keep neighbours out of step.
  float _phase = 0;

  AUTHORED(Sway, Widget, _by, _seconds, _phase)
};

}  // namespace bk
