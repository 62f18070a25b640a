#pragma once

#include "combat/health/health_system.h"

namespace bk {

/// Plays the particle system on its object at every hit that a health takes.
class DamageTakenParticleSystem final : public Component {
  void OnCreate() override;

  /// By default the one on its object or above.
  Ref<HealthSystem> _healthSystem;

  AUTHORED(DamageTakenParticleSystem, Component, _healthSystem)
};

}  // namespace bk
