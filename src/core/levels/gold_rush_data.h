#pragma once

#include "core/levels/base_level_data.h"
#include "core/utilities/date_time.h"

namespace bk {

struct GoldRushSaveData;

/// Its first first-win reward is the coin prize.
class GoldRushLevelData final : public BaseLevelData {
  AUTHORED(GoldRushLevelData, BaseLevelData)
};

/// The gold-rush mode: its levels, how far the player has come, and the wait between two plays.
class GoldRushData final : public GameData {
 public:
  const std::vector<Ref<GoldRushLevelData>>& GoldRushLevels() const { return _goldRushLevels; }
  int LevelReachedIndex() const { return _levelReachedIndex; }
  void SetLevelReachedIndex(int index) { _levelReachedIndex = index; }
  /// False once every level is won.
  bool IsLevelReachedReleased() const;
  float GetTotalEnemyDifficultyIncreasePct(const GoldRushLevelData& level) const;
  int GetDisplayLevelNumber(const GoldRushLevelData& level) const;

  double PlayIntervalHours() const { return _playIntervalHours; }
  bool IsPlayed() const { return _isPlayed; }
  void SetIsPlayed(bool played) { _isPlayed = played; }
  DateTime LastPlayTime() const { return _lastPlayTime; }
  void SetLastPlayTime(DateTime time) { _lastPlayTime = time; }
  TimeSpan GetTimeLeftUntilCanPlay(DateTime serverTime) const;
  /// Offers a play again if the wait is over.
  void UpdatePlayAvailability(DateTime serverTime);

  void Populate(const GoldRushSaveData& saved);

 private:
  std::vector<Ref<GoldRushLevelData>> _goldRushLevels;
  float _enemyDifficultyIncreasePct = 0;
  double _playIntervalHours = 0;

  int _levelReachedIndex = 0;
  bool _isPlayed = false;
  DateTime _lastPlayTime = kNeverSet;

  AUTHORED(GoldRushData, GameData, _goldRushLevels, _enemyDifficultyIncreasePct, _playIntervalHours)
};

}  // namespace bk
