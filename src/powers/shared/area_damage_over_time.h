#pragma once

#include "core/utilities/timer.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace bk {

/// A pool that hurts whatever stands in the `AreaDamage` beside it: at once, and then at intervals until its time is up
/// or the night is won. Its spawner sets the amount and the duration before its first frame.
class AreaDamageOverTime final : public Component {
 public:
  /// For each tick.
  float DamageAmount() const { return _damageAmount; }
  void SetDamageAmount(float amount) { _damageAmount = amount; }
  Timer& DurationTimer() { return _durationTimer; }

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void DealTick();

  LayerMask _targetLayerMask;
  float _damageInterval = 1;

  float _damageAmount = 0;
  Timer _durationTimer;
  Timer _damageIntervalTimer;

  AUTHORED(AreaDamageOverTime, Component, _targetLayerMask, _damageInterval)
};

}  // namespace bk
