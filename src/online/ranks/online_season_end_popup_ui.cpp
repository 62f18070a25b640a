/*
 * Fills the popup from two totals, the old one choosing the finished season's badge and rewards
 * and the new one the next badge, and shows it once all are set.
 */
#include "online/ranks/online_season_end_popup_ui.h"

#include "engine/content/register.h"
#include "online/online_manager.h"
#include "online/ranks/online_rank_container_ui.h"

namespace bk {

REGISTER_TYPE(OnlineSeasonEndPopupUI)

void OnlineSeasonEndPopupUI::Show(int oldPoints, int newPoints) {
  const OnlineManager& online = OnlineManager::Instance();
  _lastSeasonRankContainer->Setup(online.GetRank(oldPoints));
  _lastSeasonRankRewardContainer->Setup(online.GetRank(oldPoints));
  _newSeasonRankContainer->Setup(online.GetRank(newPoints));
  GetEntity().Show();
}

}  // namespace bk
