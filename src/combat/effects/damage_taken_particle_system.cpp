/*
 * Subscribes to a health once, on creation, and from then on lets its damage event start the
 * particles.
 */
#include "combat/effects/damage_taken_particle_system.h"

#include "engine/content/register.h"
#include "engine/render/particle_system.h"

namespace bk {

REGISTER_TYPE(DamageTakenParticleSystem)

void DamageTakenParticleSystem::OnCreate() {
  if (!_healthSystem) _healthSystem = FindInParents<HealthSystem>();
  _healthSystem->OnDamageTaken.Subscribe(this, [this] { Get<ParticleSystem>().Play(); });
}

}  // namespace bk
