#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace bk {

/// Bobs its object to and fro while it is shown, and puts it back when it is hidden.
class ArrowHint final : public Component {
  void OnEnable() override;
  void OnDisable() override;

  /// From where it stands, in its parent's units.
  Vec2 _moveToPosition{0};
  float _duration = 0.5F;

  Vec2 _originalPosition{0};
  Tween _tween;

  AUTHORED(ArrowHint, Component, _moveToPosition, _duration)
};

}  // namespace bk
