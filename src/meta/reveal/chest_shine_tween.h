#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace bk {

/// Lets the beams over an open chest swell and fade without end.
class ChestShineTween final : public Component {
  void OnFirstFrame() override;
  void AnimateShine(Image& shine) const;

  std::vector<Ref<Image>> _shines;
  float _duration = 0;
  float _fadeMin = 0;
  float _scaleAmountY = 1;

  AUTHORED(ChestShineTween, Component, _shines, _duration, _fadeMin, _scaleAmountY)
};

}  // namespace bk
