#pragma once

#include "core/utilities/timer.h"
#include "powers/abilities/gear_ability.h"

namespace bk {

/// An ability that acts at intervals through the night, the first time one interval after dusk.
class PeriodicAbility : public GearAbility {
 protected:
  /// Overrides call this too.
  void SetUp() override;
  /// The sequences that it starts end at dawn.
  virtual void Act() = 0;
  /// Acts, and starts the interval anew.
  void ActNow();

  Tiered<float> _interval;

 private:
  void OnFrame() final;

  Timer _timer;

  AUTHORED(PeriodicAbility, GearAbility, _interval)
};

}  // namespace bk
