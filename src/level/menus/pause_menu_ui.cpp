/*
 * Prepares the pause menu when it is enabled: the base class sets up its part, then the title and
 * the restart button follow the kind of level selected.
 */
#include "level/menus/pause_menu_ui.h"

#include "core/levels/gold_rush_data.h"
#include "core/state/game_manager.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"
#include "level/menus/level_title.h"
#include "online/level/online_level_data.h"

namespace bk {

REGISTER_TYPE(PauseMenuUI)

void PauseMenuUI::OnEnable() {
  AudioSwitchesUI::OnEnable();
  if (const auto title = SelectedLevelTitle(_goldRushLocalizedString)) _chapterAndLevelText->SetText(*title);
  // Comes after the general title, so for an online level this text prevails.
  if (As<OnlineLevelData>(GameManager::Instance().SelectedLevel)) _chapterAndLevelText->SetText("PvP (Beta)");
  // The gold rush grants one play at a time.
  if (As<GoldRushLevelData>(GameManager::Instance().SelectedLevel)) _restartButton->Hide();
}

}  // namespace bk
