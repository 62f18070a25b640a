/*
 * Shifts the drawing by a part of `_from` that shrinks to nothing over `_seconds`, counted in real
 * time from the moment of enabling.
 */
#include "engine/ui/entrance.h"

#include "engine/animation/ease.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "engine/ui/brush.h"

namespace bk {

REGISTER_TYPE(Entrance)

void Entrance::OnEnable() { _shownAt = Time::RealNow(); }

void Entrance::AdjustBrush(Brush& brush) const {
  const float progress = static_cast<float>(Time::RealNow() - _shownAt) / _seconds;
  // `_from` is in local units and is turned into the world's, which the brush uses. OutBack
  // overshoots 1, so the offset briefly changes sign before it settles.
  if (progress < 1) brush.offset += GetEntity().LocalToWorld().Vector(_from) * (1 - Eased(Ease::OutBack, progress));
}

}  // namespace bk
