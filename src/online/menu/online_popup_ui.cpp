/*
 * Fills the ranked menu from the last player state each time it is enabled, with one reward row
 * for each rank, and clears the rows when disabled. The current rank's row is highlighted and
 * scrolled into view. Playing draws a level, fetches its opponents under the busy overlay, and
 * loads the level scene only if that request succeeds.
 */
#include "online/menu/online_popup_ui.h"

#include "core/state/game_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "engine/ui/scroll_view.h"
#include "online/online_manager.h"
#include "online/ranks/online_rank_bar_ui.h"
#include "online/ranks/online_rank_container_ui.h"

namespace bk {
namespace {

/// The service may send more seconds than a `TimeSpan` holds, or the label.
constexpr double kLongestCountdown = 999.0 * 24 * 60 * 60;

}  // namespace

REGISTER_TYPE(OnlinePopupUI, OnClickPlay)

void OnlinePopupUI::OnEnable() {
  const OnlineManager& online = OnlineManager::Instance();
  // Throws if no player state has arrived, so a sign-in or account creation must have succeeded
  // before this popup is enabled.
  const ranked::PlayerState& state = online.CurrentPlayerState().value();
  _usernameText->SetText(state.user.username);
  // Clamped before the conversion: a negative time shows as zero, and a huge one is cut to 999
  // days.
  const TimeSpan timeLeft = SpanOfSeconds(std::clamp<double>(state.seasonSync.season.timeLeft, 0, kLongestCountdown));
  _seasonEndCountdownText->SetText(MyUtilities::GetLocalizedStringSafe(_seasonEndLocalizedString) + ": " +
                                   MyUtilities::GetDisplayTimeLeft(timeLeft));

  for (const OnlineRankData* rank : online.Ranks()) {
    OnlineRankRewardContainerUI& row = _rankRewardContainerPrefab.SpawnUnder(*_rankRewardsHolder);
    row.Setup(*rank);
    // Compared by address, which works because both sides refer to the same rank objects of the
    // manager.
    if (rank != &online.CurrentRank()) continue;
    row.BackgroundImage().SetSprite(_currentRankBackgroundImageHighlight);
    Run(ScrollTo(row));
  }
  _rankBar->ShowPoints(state.user.points);
}

Sequence OnlinePopupUI::ScrollTo(Ref<OnlineRankRewardContainerUI> row) {
  co_await EndOfFrame();
  _rankRewardsScrollRect->FocusOn(row->BackgroundImage().Get<RectTransform>());
}

Sequence OnlinePopupUI::Play() {
  OnlineManager& online = OnlineManager::Instance();
  // Must come before the request, which sends this level's indices and later fills its player
  // list.
  online.CreateOnlineLevel();
  const auto response = co_await online.OnlineOverlay().During(online.GetLevelOpponents());
  if (response.success) {
    GameManager::Instance().LoadLevelScene(online.CurrentOnlineLevelData());
  } else {
    GameManager::Instance().SpawnToast(online.DescribeError(response.error));
  }
}

}  // namespace bk
