/*
 * Tracks a free claim and a bonus claim against one waiting time, which is measured from the last
 * free claim.
 */
#include "meta/shop/timed_claim_data.h"

#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(TimedClaimData)

void TimedClaimData::TakeFreeClaim(DateTime serverTime) {
  _claims.isClaimed = true;
  _claims.lastClaimTime = serverTime;
}

TimeSpan TimedClaimData::GetTimeLeftUntilCanClaim(DateTime serverTime) const {
  return MyUtilities::GetTimeLeft(_claims.lastClaimTime, _claimIntervalHours, serverTime);
}

void TimedClaimData::UpdateClaimAvailability(DateTime serverTime) {
  // Zero counts as over. The last claim time stays, so until the next free claim this keeps
  // resetting both flags.
  if (GetTimeLeftUntilCanClaim(serverTime) <= TimeSpan::zero()) _claims.isClaimed = _claims.adWatched = false;
}

}  // namespace bk
