#include "meta/entry/level_popup_ui.h"

#include "core/state/game_manager.h"
#include "core/widgets/currency_container_ui.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(LevelPopupUI, OnClickPlayLevel, DestroyPopup)

std::string LevelPopupUI::TitleOf(const ChapterLevelData& level) {
  const GameManager& game = GameManager::Instance();
  return game.GetChapterAndLevelDisplayText(game.GetChapterIndex(level) + 1, game.GetLevelIndex(level) + 1);
}

void LevelPopupUI::ShowLevel(ChapterLevelData& level, const std::vector<CurrencyAmount>& rewards) {
  _levelData = level;
  _chapterAndLevelText->SetText(TitleOf(level));
  for (const CurrencyAmount& reward : rewards) {
    GameManager::Instance().CurrencyContainerPrefab().SpawnUnder(*_rewardsContent).Setup(reward);
  }
}

void LevelPopupUI::OnClickPlayLevel() const { GameManager::Instance().LoadLevelScene(Level()); }

}  // namespace bk
