/*
 * Resets and shows a ring, then returns the tween that spreads it.
 */
#include "combat/effects/heal_ring.h"

#include "engine/render/sprite.h"

namespace bk {
namespace {

constexpr float kSpreadSeconds = 0.4F;

}  // namespace

Tween SpreadHealRing(Sprite& ring, Vec2 center, float radius) {
  const auto spread = [&ring, radius](float t) {
    // The factor 2 turns the radius into a width: radius 3 ends at scale 6.
    ring.GetEntity().SetLocalScale(2 * radius * Eased(Ease::OutCubic, t));
    ring.SetAlpha(1 - Eased(Ease::OutQuad, t));
  };
  spread(0);
  ring.GetEntity().SetPosition(center);
  ring.GetEntity().Show();
  // Linear, because size and alpha are each eased by their own curve above.
  return Tween(ring, kSpreadSeconds, spread).WithEase(Ease::Linear).OnComplete([&ring] { ring.GetEntity().Hide(); });
}

}  // namespace bk
