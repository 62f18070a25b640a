#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bk {

/// Keeps the `Light2D` on its object dark by day, and lit at night together with its windows.
class NightLight final : public Component {
 public:
  void ToggleLight(bool on);

 private:
  void OnCreate() override;
  void OnDisable() override { ToggleLight(false); }

  Sequence Flicker();

  bool _canFlicker = false;
  float _maxIncrease = 0.3F;
  float _maxReduction = 0.3F;
  /// Seconds from one flicker to the next.
  float _flickerSpeed = 0.1F;
  std::vector<Ref<Entity>> _fakeWindowLights;

  float _baseIntensity = 0;

  AUTHORED(NightLight, Component, _canFlicker, _maxIncrease, _maxReduction, _flickerSpeed, _fakeWindowLights)
};

}  // namespace bk
