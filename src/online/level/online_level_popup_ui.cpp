/*
 * Fills a table of standings and shows it, after a won night or at the end of the level. Both
 * entry points take their standings from the current online level and pass them to one shared
 * routine, which rebuilds the rows. A flag set at the level's end decides which texts appear, what
 * a surviving player's row says and where the continue button leads.
 */
#include "online/level/online_level_popup_ui.h"

#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "level/hud/level_manager_ui.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "online/level/online_level_player_container_ui.h"
#include "online/level/online_level_reward_popup.h"
#include "online/online_manager.h"

namespace bk {

REGISTER_TYPE(OnlineLevelPopupUI, OnClickContinue)

void OnlineLevelPopupUI::ShowWaveWon() {
  const int night = WaveManager::Instance().CurrentWaveIndex();
  _waveWonText->SetText(MyUtilities::GetLocalizedStringSafe(_waveWonLocalizedString, {{"night", night}}));
  Show(OnlineManager::Instance().CurrentOnlineLevelData()->StandingsAfterNight(night));
}

void OnlineLevelPopupUI::ShowLevelOver() {
  // Set before Show, which reads it for the texts and for the rows of players who are not dead.
  _isLevelOver = true;
  Show(OnlineManager::Instance().CurrentOnlineLevelData()->FinalStandings());
}

void OnlineLevelPopupUI::Show(const std::vector<OnlineLevelData::Standing>& standings) {
  // The hall may have fallen to a last missile at dawn, with that night's standings open.
  _playerContainersHolder->DestroyChildren();
  for (const OnlineLevelData::Standing& standing : standings) SpawnPlayerContainer(standing);
  _waveWonText->GetEntity().SetActive(!_isLevelOver);
  _waveWonDescriptionText->SetActive(!_isLevelOver);
  _levelOverText->SetActive(_isLevelOver);
  _levelOverDescriptionText->SetActive(_isLevelOver);
  GetEntity().Show();
}

void OnlineLevelPopupUI::SpawnPlayerContainer(const OnlineLevelData::Standing& standing) {
  OnlineLevelPlayerContainerUI& row = _playerContainerPrefab.SpawnUnder(*_playerContainersHolder);
  row.SetupNameAndIcon(standing.player.username, standing.player.heroIcon);
  if (standing.isDead) {
    // The night of death follows the last completed one: 4 completed waves give night 5.
    row.SetupDied(standing.player.wavesCompleted + 1);
  } else if (_isLevelOver) {
    row.SetupCompleted();
  }
  // A placement of zero or less leaves the row's medal and number as the prefab has them.
  if (standing.placement > 0) row.SetupPlacement(standing.placement);
}

void OnlineLevelPopupUI::OnClickContinue() {
  GetEntity().Hide();
  if (_isLevelOver) {
    LevelManagerUI::Instance().GetOnlineLevelRewardPopup().GetEntity().Show();
  } else {
    LevelManager::Instance().HandleWaveWon();
  }
}

}  // namespace bk
