#pragma once

#include "engine/animation/tween.h"

// Small motions that content gives to any object. They run in real time, so a paused game doesn't stop them.

namespace bk {

/// Springs up to its size whenever it is shown.
class PopInUI final : public Component {
  void OnEnable() override;
  void OnDisable() override;

  /// The share of its size that it starts from.
  float _from = 0.7F;
  float _duration = 0.25F;

  Vec2 _restingScale{1};
  Tween _tween;

  AUTHORED(PopInUI, Component, _from, _duration)
};

/// Drifts to and fro about where it starts, and turns without end.
class IdleMotionUI final : public Component {
  void OnFrame() override;

  Vec2 _drift{0};
  /// Seconds for one drift there and back.
  float _period = 2;
  float _degreesPerSecond = 0;

  Vec2 _offset{0};
  float _elapsed = 0;

  AUTHORED(IdleMotionUI, Component, _drift, _period, _degreesPerSecond)
};

}  // namespace bk
