/*
 * Turns the overlaps of the object's own collider into hits. Colliders are found first, HealthsOf
 * maps them to healths, and both damage methods walk that list.
 */
#include "combat/health/area_damage.h"

#include "engine/content/register.h"
#include "engine/physics/collider.h"

namespace bk {

REGISTER_TYPE(AreaDamage)

std::vector<Collider*> AreaDamage::GetOverlappingColliders(LayerMask layers) const {
  return Get<Collider>().Overlapping(layers);
}

std::vector<HealthSystem*> AreaDamage::GetOverlappingHealths(LayerMask layers) const {
  return HealthsOf(GetOverlappingColliders(layers));
}

void AreaDamage::DealDamage(LayerMask layers, float amount, const HealthSystem* excluded) const {
  for (HealthSystem* health : GetOverlappingHealths(layers)) {
    // A new record for each health, since a subscriber's change to a shared one would carry over
    // to the next.
    if (health != excluded) health->TakeDamage(MakeHit(amount), nullptr);
  }
}

std::vector<DamagedTarget> AreaDamage::DealDamageAndGetDamagedTargets(LayerMask layers, const Damage& damage,
                                                                      Entity* attacker) const {
  std::vector<DamagedTarget> damaged;
  for (HealthSystem* health : GetOverlappingHealths(layers)) {
    Hit hit = damage.GetDamage(health->GetTargetType());
    // TakeDamage gets its own pointer, so the hit can still be moved into the result, with
    // whatever subscribers changed in it.
    if (health->TakeDamage(hit, attacker) > 0) damaged.push_back({health, std::move(hit)});
  }
  return damaged;
}

}  // namespace bk
