#pragma once

#include "core/save/save_data.h"
#include "core/state/game_data.h"

namespace bk {

/// Something that can be claimed for free once an interval, and once more as a bonus. Only the free claim starts the
/// wait. Times are the server's.
class TimedClaimData : public GameData {
 public:
  double ClaimIntervalHours() const { return _claimIntervalHours; }
  bool IsClaimed() const { return _claims.isClaimed; }
  /// Whether the bonus claim is taken.
  bool AdWatched() const { return _claims.adWatched; }
  DateTime LastClaimTime() const { return _claims.lastClaimTime; }

  void TakeFreeClaim(DateTime serverTime);
  void TakeBonusClaim() { _claims.adWatched = true; }
  TimeSpan GetTimeLeftUntilCanClaim(DateTime serverTime) const;
  /// Offers both claims again if the wait is over.
  void UpdateClaimAvailability(DateTime serverTime);

  const ClaimSaveData& Claims() const { return _claims; }
  void Populate(const ClaimSaveData& saved) { _claims = saved; }

 private:
  double _claimIntervalHours = 0;

  ClaimSaveData _claims;

  AUTHORED(TimedClaimData, GameData, _claimIntervalHours)
};

}  // namespace bk
