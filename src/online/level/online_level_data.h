#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/levels/base_level_data.h"
#include "engine/render/picture.h"
#include "online/client/records.h"

namespace bk {

class ChapterLevelData;

/// One ranked play: a chapter's level, and the recorded plays of it that the player is measured against.
class OnlineLevelData final : public BaseLevelData {
 public:
  /// Every ranked level has this many.
  static constexpr int kNights = 12;

  struct Player {
    std::string username;
    /// For the current player, 0 until the level ends.
    int wavesCompleted = 0;
    Picture heroIcon;
  };

  struct Standing {
    Player player;
    bool isDead = false;
    /// From 1, the best; 0 while it is still open.
    int placement = 0;
  };

  static std::shared_ptr<OnlineLevelData> MadeFrom(const ChapterLevelData& level);

  Player& CurrentPlayer() { return Players.at(0); }
  /// Ties go to the current player.
  int GetCurrentPlayerPlacement(int wavesCompleted) const;
  /// Both run from the last place up.
  std::vector<Standing> StandingsAfterNight(int night) const;
  std::vector<Standing> FinalStandings() const;

  int ChapterIndex = 0;
  int LevelIndex = 0;
  /// The current player, then the opponents. Empty until the service has named those.
  std::vector<Player> Players;
  /// These two are set once the result is reported.
  ranked::UpdatedPoints UpdatedPoints;
  int CoinReward = 0;

 private:
  AUTHORED(OnlineLevelData, BaseLevelData)
};

}  // namespace bk
