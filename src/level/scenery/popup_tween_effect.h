#pragma once

#include "engine/animation/tween.h"

namespace bk {

/// Makes its object spring open whenever it is shown, even in a paused game.
class PopupTweenEffect final : public Component {
  void OnEnable() override;
  void OnDisable() override { _tween.Kill(); }

  float _startScale = 0.25F;
  float _duration = 0.3F;

  Tween _tween;

  AUTHORED(PopupTweenEffect, Component, _startScale, _duration)
};

}  // namespace bk
