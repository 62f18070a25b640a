#pragma once

#include "engine/scene/component.h"

namespace bk {

/// Makes the text beside it count dots, over and over, even while the game is halted.
class AnimateLoadingDotTextUI final : public Component {
 private:
  void OnEnable() override { Run(Animate()); }

  Sequence Animate();

  int _maxDots = 3;
  float _waitTime = 0.3F;

  AUTHORED(AnimateLoadingDotTextUI, Component, _maxDots, _waitTime)
};

}  // namespace bk
