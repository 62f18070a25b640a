/*
 * Shows a points total as progress between two neighbouring ranks. ShowPoints picks the pair and
 * passes the parts on to ShowRanks, ShowCount and SetFill, which can also be called alone.
 */
#include "online/ranks/online_rank_bar_ui.h"

#include <fmt/format.h>

#include "core/utilities/lists.h"
#include "engine/content/register.h"
#include "engine/ui/rect_transform.h"
#include "online/online_manager.h"
#include "online/ranks/online_rank_container_ui.h"

namespace bk {

REGISTER_TYPE(OnlineRankBarUI)

void OnlineRankBarUI::ShowPoints(int points) {
  const OnlineManager& online = OnlineManager::Instance();
  const auto& ranks = online.Ranks();
  // Stops at the last rank but one, so that left + 1 is still in the list. With 5 ranks, index 4
  // becomes 3 and the goal is rank 4's. Needs at least two ranks.
  const int left = std::min(online.GetRankIndex(points), CountOf(ranks) - 2);
  const int goal = ranks[left + 1]->PointsNeeded();
  ShowRanks(left);
  ShowCount(points, goal);
  SetFill(OnlineManager::GetRankProgess(points, ranks[left]->PointsNeeded(), goal));
}

void OnlineRankBarUI::ShowRanks(int rankIndex) {
  const auto& ranks = OnlineManager::Instance().Ranks();
  _currentRankContainer->Setup(*ranks[rankIndex]);
  _nextRankContainer->Setup(*ranks[rankIndex + 1]);
}

void OnlineRankBarUI::ShowCount(int points, int goal) {
  _rankProgressText->SetText(fmt::format("{}/{}", points, goal));
}

float OnlineRankBarUI::Fill() const { return _rankProgressBarFill->AnchorMax().x; }

void OnlineRankBarUI::SetFill(float fill) { _rankProgressBarFill->SetAnchorMax({fill, 1}); }

}  // namespace bk
