/*
 * Calls `SetUp` at the first frame from tier 2 up, so the tier must be set before then.
 */
#include "powers/abilities/gear_ability.h"

#include "engine/content/register.h"

namespace bk {
namespace {

constexpr int kFirstActiveTier = 2;

}  // namespace

REGISTER_TYPE(GearAbility)

void GearAbility::OnFirstFrame() {
  if (CurrentTier() >= kFirstActiveTier) SetUp();
}

}  // namespace bk
