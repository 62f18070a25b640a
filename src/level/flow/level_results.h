#pragma once

#include <span>
#include <vector>

#include "core/currency/currency_amount.h"
#include "engine/scene/component.h"

namespace bk {

class ChapterLevelData;
class GoldRushLevelData;

/// Turns a level's outcome into rewards, progress and an end screen. A level ends once: the first outcome holds.
class LevelResults final : public Component {
 public:
  /// Starts the level's clock, and waits for the last night to be won or the town hall to fall.
  void WatchForTheEnd();
  bool IsOver() const { return _isOver; }

  /// Pays the milestones of the reached level, each once over all attempts.
  void CheckForWaveRewards(bool levelCompleted);
  /// Coins and amber are granted twice over.
  void GiveReward(CurrencyAmount reward);
  const std::vector<CurrencyAmount>& EarnedRewards() const { return _earnedRewards; }

 private:
  void End(bool won);
  void WinChapterLevel(ChapterLevelData& level);
  void CompleteBloodTrials(ChapterLevelData& level);
  void WinGoldRushLevel(const GoldRushLevelData& level);
  void LoseGoldRushLevel(const GoldRushLevelData& level);
  /// The end screen waits for the ranked service, and without its answer there is neither that nor any pay.
  Sequence OnlineLevelOver(int wavesCompleted, bool levelWon);
  void GiveRewards(std::span<const CurrencyAmount> rewards);
  void AddToEarnedRewards(CurrencyAmount reward);
  int SecondsPlayed() const;

  /// A lost gold rush pays its prize divided by this.
  int _goldRushLossDivisor = 4;

  double _levelStartRealtime = 0;
  std::vector<CurrencyAmount> _earnedRewards;
  bool _isOver = false;

  AUTHORED(LevelResults, Component, _goldRushLossDivisor)
};

}  // namespace bk
