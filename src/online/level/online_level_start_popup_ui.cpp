/*
 * Spawns a row for each player of the current online level, then shows one of two texts. The
 * player's own entry counts too, so a list of one means no opponents.
 */
#include "online/level/online_level_start_popup_ui.h"

#include "engine/content/register.h"
#include "online/level/online_level_player_container_ui.h"
#include "online/online_manager.h"

namespace bk {

REGISTER_TYPE(OnlineLevelStartPopupUI)

void OnlineLevelStartPopupUI::OnFirstFrame() {
  const auto& players = OnlineManager::Instance().CurrentOnlineLevelData()->Players;
  for (const OnlineLevelData::Player& player : players) {
    _playerContainerPrefab.SpawnUnder(*_playerContainersHolder).SetupNameAndIcon(player.username, player.heroIcon);
  }
  (players.size() > 1 ? _opponentsFoundText : _noOpponentsFoundText)->Show();
}

}  // namespace bk
