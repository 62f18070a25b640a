#pragma once

#include <vector>

#include "combat/health/health_system.h"
#include "engine/scene/layers.h"

namespace bk {

/// Hits every health that overlaps the collider on its object. One with two colliders there is hit twice.
class AreaDamage final : public Component {
 public:
  /// Triggers included.
  std::vector<Collider*> GetOverlappingColliders(LayerMask layers) const;
  /// The healths on those colliders' objects.
  std::vector<HealthSystem*> GetOverlappingHealths(LayerMask layers) const;

  /// A plain hit for each, with no attacker.
  void DealDamage(LayerMask layers, float amount, const HealthSystem* excluded = nullptr) const;
  /// One roll for each. Those who dodged or refused it are left out of the result.
  std::vector<DamagedTarget> DealDamageAndGetDamagedTargets(LayerMask layers, const Damage& damage,
                                                            Entity* attacker) const;

  AUTHORED(AreaDamage, Component)
};

}  // namespace bk
