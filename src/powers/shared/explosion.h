#pragma once

#include "combat/health/area_damage.h"
#include "engine/scene/spawn.h"

namespace bk {

/// Sets off an explosion, which deals a plain hit to every health on those layers inside its area.
inline void Explode(const Template<AreaDamage>& explosion, Vec2 point, LayerMask targetLayers, float damage) {
  explosion.SpawnAt(point).DealDamage(targetLayers, damage);
}

}  // namespace bk
