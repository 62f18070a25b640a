#pragma once

#include <vector>

#include "combat/troops/player_unit.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "powers/shared/hero_amounts.h"

namespace bk {

/// In the order that the physics lists them. Decoys and turrets share their layer, but are no troops.
inline std::vector<PlayerUnit*> TroopsNearHero(float radius, LayerMask layers) {
  std::vector<PlayerUnit*> troops;
  for (const Collider* collider : Physics::OverlapCircle(TheHero().Position(), radius, layers)) {
    if (auto* troop = collider->Find<PlayerUnit>()) troops.push_back(troop);
  }
  return troops;
}

}  // namespace bk
