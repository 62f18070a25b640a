#pragma once

#include "core/levels/chapter_level_data.h"
#include "engine/text/localized_string.h"

namespace bk {

class ChapterData final : public GameData {
 public:
  std::string DisplayChapterName() const;
  /// In play order.
  const std::vector<Ref<ChapterLevelData>>& Levels() const { return _levels; }
  /// How much harder each of its levels is than the one before.
  float EnemyDifficultyIncreasePct() const { return _enemyDifficultyIncreasePct; }

  int GetTotalBloodTrialsCompletedAmount() const;
  int GetTotalBloodTrialsAmount() const;

 private:
  LocalizedString _chapterNameLocalizedString;
  std::vector<Ref<ChapterLevelData>> _levels;
  float _enemyDifficultyIncreasePct = 0;

  AUTHORED(ChapterData, GameData, _chapterNameLocalizedString, _levels, _enemyDifficultyIncreasePct)
};

}  // namespace bk
