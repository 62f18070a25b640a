/*
 * Tracks gold-rush progress: the reached index moves through the level list, difficulty grows with
 * a level's position, and the played flag is cleared once the wait since the last play is over.
 * The wait is measured against the server time that the caller passes in.
 */
#include "core/levels/gold_rush_data.h"

#include "core/save/save_data.h"
#include "core/utilities/lists.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(GoldRushLevelData)
REGISTER_TYPE(GoldRushData)

bool GoldRushData::IsLevelReachedReleased() const { return _levelReachedIndex < CountOf(_goldRushLevels); }

float GoldRushData::GetTotalEnemyDifficultyIncreasePct(const GoldRushLevelData& level) const {
  // Grows linearly from the first level: with 0.1 authored, the first level gets 0 and the fourth
  // 0.3.
  return _enemyDifficultyIncreasePct * static_cast<float>(IndexOf(_goldRushLevels, &level));
}

int GoldRushData::GetDisplayLevelNumber(const GoldRushLevelData& level) const {
  return IndexOf(_goldRushLevels, &level) + 1;
}

TimeSpan GoldRushData::GetTimeLeftUntilCanPlay(DateTime serverTime) const {
  return MyUtilities::GetTimeLeft(_lastPlayTime, _playIntervalHours, serverTime);
}

void GoldRushData::UpdatePlayAvailability(DateTime serverTime) {
  // Only ever clears the flag; while time is left, it stays as it was.
  if (GetTimeLeftUntilCanPlay(serverTime) <= TimeSpan::zero()) _isPlayed = false;
}

void GoldRushData::Populate(const GoldRushSaveData& saved) {
  _levelReachedIndex = saved.levelReachedIndex;
  _isPlayed = saved.isPlayed;
  _lastPlayTime = saved.lastPlayTime;
}

}  // namespace bk
