/*
 * Turns the server's time and the saved claims into one state, from which the text and the
 * permission to claim both follow. Enabling clears the time and asks for a new one; the answer
 * refreshes the claims and redraws. Derived classes supply the data and the drawing.
 */
#include "meta/shop/timed_claim_ui.h"

#include <functional>

#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(TimedClaimUI)

void TimedClaimUI::OnEnable() {
  // A time from an earlier showing would be out of date, so the state goes back to Loading until
  // the answer comes.
  _serverUtcTime.reset();
  UpdateClaimUI();
  Run(MyUtilities::GetServerUtcTime(std::bind_front(&TimedClaimUI::GetServerUtcTimeCallback, this)));
}

void TimedClaimUI::GetServerUtcTimeCallback(std::optional<DateTime> serverTime) {
  if (!serverTime) return;
  _serverUtcTime = serverTime;
  // Must precede the redraw, or a wait that has just ended would still be shown.
  ClaimData().UpdateClaimAvailability(*serverTime);
  UpdateClaimUI();
}

TimedClaimUI::ClaimState TimedClaimUI::GetClaimState() const {
  if (!_serverUtcTime) return ClaimState::Loading;
  if (!ClaimData().IsClaimed()) return ClaimState::Free;
  // The bonus comes up only after the free claim is taken.
  return HasBonusClaim() && !ClaimData().AdWatched() ? ClaimState::Bonus : ClaimState::Waiting;
}

std::string TimedClaimUI::ClaimStatusText() const {
  const ClaimState state = GetClaimState();
  if (state == ClaimState::Loading) return MyUtilities::GetLocalizedStringSafe(_loadingLocalizedString);
  if (state == ClaimState::Waiting) {
    // Waiting implies that the time has arrived, so it can be dereferenced.
    return MyUtilities::GetDisplayTimeLeft(ClaimData().GetTimeLeftUntilCanClaim(*_serverUtcTime));
  }
  const bool twoAreLeft = state == ClaimState::Free && HasBonusClaim();
  return MyUtilities::GetLocalizedStringSafe(_freeLocalizedString) + (twoAreLeft ? " (2)" : "");
}

bool TimedClaimUI::Claim() {
  if (GetClaimState() != ClaimState::Free) return false;
  // The wait starts at the time the server last reported, not at the moment of the click.
  ClaimData().TakeFreeClaim(*_serverUtcTime);
  UpdateClaimUI();
  return true;
}

bool TimedClaimUI::ClaimAd() {
  if (GetClaimState() != ClaimState::Bonus) return false;
  ClaimData().TakeBonusClaim();
  UpdateClaimUI();
  return true;
}

}  // namespace bk
