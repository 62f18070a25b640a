#pragma once

#include <functional>

#include "combat/projectiles/projectile.h"
#include "engine/content/template.h"
#include "engine/scene/sequence.h"

namespace bk {

/// Fires a shot that follows its target and counts as the hero's.
Projectile& FireHoming(Template<Projectile> prefab, Vec2 start, HealthSystem& target, LayerMask layers, float damage);

/// Calls `shoot` that many times, a beat apart, whether or not it finds anything to shoot at.
Sequence FireVolley(int shots, std::function<void()> shoot);

}  // namespace bk
