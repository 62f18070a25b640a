#pragma once

#include "engine/animation/curve.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace bk {

/// The root of a template that only holds a curve, so that many units can share it.
class AnimationCurveHolder final : public Component {
 public:
  const Curve<float>& AnimationCurve() const { return _animationCurve; }

 private:
  Curve<float> _animationCurve;

  AUTHORED(AnimationCurveHolder, Component, _animationCurve)
};

/// Covers a material with a colour by an amount that begins at `start` and gives way to the curve over `seconds`.
/// It always takes at least one frame. The curve must outlive it.
Sequence Flash(Ref<Material> material, Color color, const Curve<float>* curve, float start, float seconds);
/// The same, from the curve's first value and for its whole length.
Sequence Flash(Ref<Material> material, Color color, const Curve<float>* curve);

/// Flashes the sprite on its object again and again, with a second's rest in between.
class FlashEffect final : public Component {
  void OnFirstFrame() override { Run(KeepFlashing()); }
  Sequence KeepFlashing();

  Color _flashColor;
  float _flashTime = 0.2F;
  Curve<float> _flashCurve;

  AUTHORED(FlashEffect, Component, _flashColor, _flashTime, _flashCurve)
};

}  // namespace bk
