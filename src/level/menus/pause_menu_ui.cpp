#include "level/menus/pause_menu_ui.h"

#include "core/audio/audio_manager.h"
#include "core/levels/gold_rush_data.h"
#include "core/state/game_manager.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/menus/level_title.h"
#include "online/level/online_level_data.h"

namespace bk {

REGISTER_TYPE(PauseMenuUI, OnClickToggleMusic, OnClickToggleSound)

void PauseMenuUI::OnClickToggleMusic() {
  AudioManager::Instance().ToggleMusic();
  ShowSwitches();
}

void PauseMenuUI::OnClickToggleSound() {
  AudioManager::Instance().ToggleSound();
  ShowSwitches();
}

void PauseMenuUI::OnEnable() {
  if (const auto title = SelectedLevelTitle(_goldRushLocalizedString)) _chapterAndLevelText->SetText(*title);
  if (As<OnlineLevelData>(GameManager::Instance().SelectedLevel)) _chapterAndLevelText->SetText("PvP (Beta)");
  // The gold rush grants one play at a time.
  if (As<GoldRushLevelData>(GameManager::Instance().SelectedLevel)) _restartButton->Hide();
  ShowSwitches();
}

void PauseMenuUI::ShowSwitches() {
  const AudioManager& audio = AudioManager::Instance();
  _musicIconImage->SetSprite(audio.IsMusicEnabled() ? _musicEnabledIcon : _musicDisabledIcon);
  _soundIconImage->SetSprite(audio.IsSoundEnabled() ? _soundEnabledIcon : _soundDisabledIcon);
}

}  // namespace bk
