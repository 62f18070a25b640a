#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/text/localized_string.h"
#include "online/client/busy_overlay.h"
#include "online/client/records.h"
#include "online/level/online_level_data.h"
#include "online/ranks/online_rank_data.h"
#include "platform/web_client.h"

namespace bk {

class OnlineSeasonEndPopupUI;
class Reply;

/// The client of the ranked-play service, and what it last heard from there.
///
/// A request is awaited in a sequence of the component whose screen waits for it, and is abandoned with that. It has
/// had its effect on the game by the time that it gives its response.
class OnlineManager final : public Component, public Singleton<OnlineManager> {
 public:
  /// Signs in without a word, as soon as the platform knows the player.
  void Initialize();

  /// None until the service has first sent one.
  const std::optional<ranked::PlayerState>& CurrentPlayerState() const { return _currentPlayerState; }
  Task<ranked::PlayerStateResponse> SignIn();
  Task<ranked::PlayerStateResponse> CreateAccount(std::string username);

  // All below needs a player state.

  Task<ranked::PlayerStateResponse> SyncSeason();

  /// From the lowest to the highest.
  const std::vector<Ref<OnlineRankData>>& Ranks() const { return _ranks; }
  int GetRankIndex(int points) const;
  OnlineRankData& GetRank(int points) const { return *_ranks[GetRankIndex(points)]; }
  OnlineRankData& CurrentRank() const { return GetRank(CurrentUser().points); }
  const ranked::User& CurrentUser() const { return _currentPlayerState.value().user; }
  /// In [0, 1].
  static float GetRankProgess(int points, int pointsNeeded, int nextRankPointsNeeded);

  /// Draws a level for the player's rank. The three requests after this are about that level.
  void CreateOnlineLevel();
  const std::shared_ptr<OnlineLevelData>& CurrentOnlineLevelData() const { return _currentOnlineLevelData; }
  Task<ranked::OpponentsResponse> GetLevelOpponents();
  /// A transfer that fails is tried three more times.
  Task<ranked::PointsResponse> UpdatePoints(int wavesCompleted, int placement, int retryCount = 0);
  /// Records the play for others to meet.
  Sequence InsertLevelPlay(int wavesCompleted);

  BusyOverlay& OnlineOverlay() const { return *_onlineOverlay; }
  const LocalizedString& UpdateGameLocalizedString() const { return _updateGameLocalizedString; }
  /// For the menus: what to tell the player about an error that they have no words of their own for.
  const LocalizedString& DescribeError(std::string_view error) const;

 private:
  void OnCreate() override { ClaimInstance(); }

  Reply Post(std::string_view name, const platform::WebForm& form) const;
  Sequence SignInSilently();
  /// For the two requests that go by the platform's player; `more` follows the fields that they share.
  Task<ranked::PlayerStateResponse> RequestAsPlatformUser(std::string_view name, platform::WebForm more);
  Task<ranked::PlayerStateResponse> RequestPlayerState(std::string_view name, platform::WebForm form);
  void ApplyPlayerState(const ranked::PlayerState& state);
  Sequence RetryUpdatePoints(int wavesCompleted, int placement, int retryCount,
                             std::shared_ptr<std::optional<ranked::PointsResponse>> outcome);

  /// In seconds.
  int _webRequestTimeout = 10;
  int _clientVersion = 0;
  std::vector<Ref<OnlineRankData>> _ranks;
  Ref<BusyOverlay> _onlineOverlay;
  Ref<OnlineSeasonEndPopupUI> _onlineSeasonEndPopup;
  Ref<Entity> _onlineExitedLevelPunishmentPopup;
  LocalizedString _updateGameLocalizedString;

  std::optional<ranked::PlayerState> _currentPlayerState;
  std::shared_ptr<OnlineLevelData> _currentOnlineLevelData;

  AUTHORED(OnlineManager, Component, _webRequestTimeout, _clientVersion, _ranks, _onlineOverlay, _onlineSeasonEndPopup,
           _onlineExitedLevelPunishmentPopup, _updateGameLocalizedString)
};

}  // namespace bk
