/*
 * Spawns projectiles that follow a target, and paces volleys with a coroutine.
 */
#include "powers/shared/homing_shots.h"

#include "powers/shared/hero_amounts.h"

namespace bk {
namespace {

constexpr float kSecondsBetweenShots = 0.25F;

}  // namespace

Projectile& FireHoming(Template<Projectile> prefab, Vec2 start, HealthSystem& target, LayerMask layers, float damage) {
  Projectile& shot = prefab.SpawnAt(start);
  shot.SetFollowTarget(true);
  shot.Setup(target, layers, damage, &TheHero().GetEntity());
  return shot;
}

// The callback is taken by value, so the coroutine keeps its own copy across the waits.
Sequence FireVolley(int shots, std::function<void()> shoot) {
  for (int i = 0; i < shots; ++i) {
    shoot();
    // The last shot is followed by a wait too: 3 shots take about 0.75 seconds.
    co_await Seconds(kSecondsBetweenShots);
  }
}

}  // namespace bk
