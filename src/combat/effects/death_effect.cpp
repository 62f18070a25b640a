/*
 * Spawns a corpse with a unit's pose and animations, and starts its death clip on its first frame.
 */
#include "combat/effects/death_effect.h"

#include "engine/animation/animator.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(DeathEffect)

void DeathEffect::OnFirstFrame() { _animator->Play("Death"); }

DeathEffect& SpawnCorpse(Template<DeathEffect> corpse, const Entity& unit, const Animator& animator) {
  DeathEffect& spawned = corpse.SpawnAt(unit.Position(), unit.GetRotation());
  // World scale also counts the scaling of the animator's parents.
  spawned.GetEntity().SetLocalScale(animator.GetEntity().WorldScale());
  spawned.GetAnimator().SetController(animator.Controller());
  return spawned;
}

}  // namespace bk
