/*
 * Keeps the level that a popup is about and fills in its title and reward tiles. ShowLevel must
 * run before the play button is used, because that loads the level stored there.
 */
#include "meta/entry/level_popup_ui.h"

#include "core/state/game_manager.h"
#include "core/widgets/currency_container_ui.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(LevelPopupUI, OnClickPlayLevel, DestroyPopup)

void LevelPopupUI::ShowLevel(ChapterLevelData& level, const std::vector<CurrencyAmount>& rewards) {
  _levelData = level;
  _chapterAndLevelText->SetText(GameManager::Instance().GetChapterAndLevelDisplayText(level));
  SpawnCurrencyTiles(*_rewardsContent, rewards);
}

void LevelPopupUI::OnClickPlayLevel() const { GameManager::Instance().LoadLevelScene(Level()); }

}  // namespace bk
