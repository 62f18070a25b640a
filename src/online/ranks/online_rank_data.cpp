/*
 * Works out what depends on more than one stored field: a random level from the rank's chapters
 * and the coins for a play.
 */
#include "online/ranks/online_rank_data.h"

#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "core/utilities/my_utilities.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "online/client/records.h"

namespace bk {

REGISTER_TYPE(OnlineRankData)

std::string OnlineRankData::RankName() const { return MyUtilities::GetLocalizedStringSafe(_rankName); }

ChapterLevelData& OnlineRankData::GetRandomLevel() const {
  // The + 1 counts the last chapter in: 3 to 5 gives three choices.
  const int chapter = _minChapter + static_cast<int>(Random::Index(_maxChapter - _minChapter + 1));
  return *Random::Pick(EntryForLevel(GameManager::Instance().ReleasedChapters(), chapter)->Levels());
}

int OnlineRankData::CoinsForPlay(int wavesCompleted, int placement, bool levelWon) const {
  // One past the last place: if that is 6, this is 7, and places 1 and 6 earn six shares and one.
  constexpr int kFirstUnpaidPlace = ranked::kMostOpponents + 2;
  return wavesCompleted * _coinsPerCompletedWave + (kFirstUnpaidPlace - placement) * _coinsPerPlacement +
         (levelWon ? _coinVictoryBonus : 0);
}

}  // namespace bk
