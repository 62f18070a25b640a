/*
 * Copies a rank's icon, name and season rewards into widgets, the reward row leaving the first two
 * to its inner container.
 */
#include "online/ranks/online_rank_container_ui.h"

#include "core/widgets/currency_container_ui.h"
#include "engine/content/register.h"
#include "online/ranks/online_rank_data.h"

namespace bk {

REGISTER_TYPE(OnlineRankContainerUI)
REGISTER_TYPE(OnlineRankRewardContainerUI)

void OnlineRankContainerUI::Setup(const OnlineRankData& rank) {
  _rankIconImage->SetSprite(rank.Icon());
  _rankNameText->SetText(rank.RankName());
}

void OnlineRankRewardContainerUI::Setup(const OnlineRankData& rank) {
  _rankContainer->Setup(rank);
  // A row may be set up again, so the earlier rank's tiles go first.
  _rewardsHolder->DestroyChildren();
  SpawnCurrencyTiles(*_rewardsHolder, rank.SeasonEndRewards());
}

}  // namespace bk
