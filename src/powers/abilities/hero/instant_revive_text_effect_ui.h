#pragma once

#include "engine/scene/component.h"

namespace bk {

/// The banner over a revived hero. It pops up, spins its rays and shrinks away.
class InstantReviveTextEffectUI final : public Component {
  void OnFirstFrame() override;
  void OnFrame() override;

  /// In degrees a second.
  float _rotationSpeed = 180;
  Ref<Entity> _transformToRotate;

  AUTHORED(InstantReviveTextEffectUI, Component, _rotationSpeed, _transformToRotate)
};

}  // namespace bk
