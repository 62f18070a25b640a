#pragma once

#include <string>
#include <vector>

#include "core/levels/chapter_level_data.h"
#include "engine/ui/text.h"

namespace bk {

/// What the two popups in front of a chapter level share. One is spawned for each tap on a tile.
class LevelPopupUI : public Component {
 public:
  void OnClickPlayLevel() const;
  virtual void DestroyPopup() { GetEntity().Destroy(); }

 protected:
  void ShowLevel(ChapterLevelData& level, const std::vector<CurrencyAmount>& rewards);
  ChapterLevelData& Level() const { return *_levelData; }

 private:
  Ref<Text> _chapterAndLevelText;
  Ref<Entity> _rewardsContent;
  Ref<ChapterLevelData> _levelData;

  AUTHORED(LevelPopupUI, Component, _chapterAndLevelText, _rewardsContent)
};

}  // namespace bk
