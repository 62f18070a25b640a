#pragma once

#include <string>
#include <vector>

#include "core/state/game_data.h"
#include "engine/base/event.h"

namespace bk {

/// One of the hero's stats that coins raise for good. All three share one table of prices.
class PlayerTrainingStatData final : public GameData {
 public:
  const std::string& AnalyticsName() const { return _analyticsName; }
  /// Its value at each level.
  const std::vector<float>& StatsDB() const { return _statsDB; }
  void SetupStatsDB(std::vector<float> stats) { _statsDB = std::move(stats); }

  int Level() const { return _level; }
  /// The level is brought into the table's range.
  void SetLevel(int level);
  int GetMaxLevel() const;
  bool IsMaxLevel() const { return _level >= GetMaxLevel(); }

  float GetStatAtLevel(int level) const;
  float GetCurrentStat() const { return GetStatAtLevel(_level); }
  float GetUpgradeIncreaseStat() const { return GetStatAtLevel(_level + 1) - GetCurrentStat(); }
  /// In coins.
  int GetUpgradePrice() const;
  bool CanUpgrade() const;

  Event<> OnLevelChanged;

 private:
  std::string _analyticsName;

  int _level = 1;
  std::vector<float> _statsDB;

  AUTHORED(PlayerTrainingStatData, GameData, _analyticsName)
};

}  // namespace bk
