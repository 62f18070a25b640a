/*
 * Builds a ranked play from a chapter level and ranks its players by waves completed. All three
 * rankings expect Players to hold the current player first, and so not to be empty.
 */
#include "online/level/online_level_data.h"

#include <algorithm>

#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(OnlineLevelData)

std::shared_ptr<OnlineLevelData> OnlineLevelData::MadeFrom(const ChapterLevelData& level) {
  auto made = MakeAsset<OnlineLevelData>();
  made->ChapterIndex = GameManager::Instance().GetChapterIndex(level);
  made->LevelIndex = GameManager::Instance().GetLevelIndex(level);
  made->SetSpriteData(level.SpriteData());
  made->SetScenePath(level.ScenePath());
  return made;
}

int OnlineLevelData::GetCurrentPlayerPlacement(int wavesCompleted) const {
  const auto didBetter = [wavesCompleted](const Player& player) { return player.wavesCompleted > wavesCompleted; };
  // If the opponents completed 9, 7 and 7 waves, a count of 7 gives 1 + 1 = 2.
  return 1 + static_cast<int>(std::count_if(Players.begin() + 1, Players.end(), didBetter));
}

std::vector<OnlineLevelData::Standing> OnlineLevelData::StandingsAfterNight(int night) const {
  std::vector<Standing> standings;
  for (const Player& player : Players) {
    // The current player is never marked dead here, as their count stays 0 until the level ends.
    standings.push_back({player, &player != &Players.front() && player.wavesCompleted < night});
  }
  // The living share the key night, which is above every dead player's count, so the dead come
  // first, worst first.
  std::ranges::stable_sort(standings, {}, [night](const Standing& standing) {
    return standing.isDead ? standing.player.wavesCompleted : night;
  });
  // With six players and two dead, these get 6 and 5 and the rest keep 0. The living current
  // player stops the loop before the end.
  for (int i = 0; standings[i].isDead; ++i) standings[i].placement = CountOf(standings) - i;
  return standings;
}

std::vector<OnlineLevelData::Standing> OnlineLevelData::FinalStandings() const {
  // Among equals the later one is placed better, so the current player goes last.
  std::vector<Player> order = Players;
  std::rotate(order.begin(), order.begin() + 1, order.end());
  // Counts above 12 are capped, so they tie with 12.
  std::ranges::stable_sort(order, {}, [](const Player& player) { return std::min(player.wavesCompleted, kNights); });

  std::vector<Standing> standings;
  standings.reserve(order.size());
  int placement = CountOf(order);
  for (const Player& player : order) standings.push_back({player, player.wavesCompleted < kNights, placement--});
  return standings;
}

}  // namespace bk
