#pragma once

#include <vector>

#include "core/currency/currency_amount.h"
#include "core/state/game_data.h"
#include "engine/render/picture.h"
#include "engine/text/localized_string.h"

namespace bk {

class ChapterLevelData;

/// One rank: where its players fight, against how strong a horde, and for what.
class OnlineRankData final : public GameData {
 public:
  const Picture& Icon() const { return _icon; }
  std::string RankName() const;
  /// The service sets it with every player state.
  int PointsNeeded() const { return _pointsNeeded; }
  void SetPointsNeeded(int points) { _pointsNeeded = points; }
  /// How much stronger its enemies are, in percent.
  float BaseDifficulty() const { return _baseDifficulty; }
  const std::vector<CurrencyAmount>& SeasonEndRewards() const { return _seasonEndRewards; }

  /// The chapters that its levels are drawn from, counted from 1.
  int MinChapter() const { return _minChapter; }
  int MaxChapter() const { return _maxChapter; }
  ChapterLevelData& GetRandomLevel() const;

  /// What one play pays. The placement runs from 1, the best, to 6.
  int CoinsForPlay(int wavesCompleted, int placement, bool levelWon) const;

 private:
  Picture _icon;
  LocalizedString _rankName;
  float _baseDifficulty = 0;
  int _minChapter = 1;
  int _maxChapter = 1;
  std::vector<CurrencyAmount> _seasonEndRewards;
  int _coinsPerCompletedWave = 0;
  int _coinsPerPlacement = 0;
  int _coinVictoryBonus = 0;

  int _pointsNeeded = 0;

  AUTHORED(OnlineRankData, GameData, _icon, _rankName, _baseDifficulty, _minChapter, _maxChapter, _seasonEndRewards,
           _coinsPerCompletedWave, _coinsPerPlacement, _coinVictoryBonus)
};

}  // namespace bk
