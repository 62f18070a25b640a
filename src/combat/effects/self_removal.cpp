/*
 * Times an object's removal by its animator's current clip, read once on the first frame; without
 * an animator nothing is scheduled.
 */
#include "combat/effects/self_removal.h"

#include "core/utilities/my_utilities.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(DestroyOnAnimationEnd)
REGISTER_TYPE(DestroyObjectOnCall, Destroy)

void DestroyOnAnimationEnd::OnFirstFrame() {
  const Animator* animator = Find<Animator>();
  if (!animator) return;
  RunAfter(MyUtilities::GetAnimationLength(animator->CurrentState(), *animator), [this] {
    GetEntity().Destroy();
    for (Entity* other : _alsoDestroy) {
      // One of these may already be gone by then.
      if (other) other->Destroy();
    }
  });
}

}  // namespace bk
