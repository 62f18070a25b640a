/*
 * Sends the requests of ranked play and keeps the player state and the current level that they
 * share. Requests that return a player state all pass through one function, which applies a
 * successful answer before the caller sees it. That updates rank thresholds, pays season rewards
 * and opens popups. Level requests read the user and session token from that state, so one must
 * have arrived first. A level must be created before its opponents are fetched or its play is
 * recorded.
 */
#include "online/online_manager.h"

#include <fmt/format.h>

#include "core/save/save_manager.h"
#include "core/services/google_play_games_manager.h"
#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "engine/content/register.h"
#include "engine/scene/web_wait.h"
#include "online/client/read_response.h"
#include "online/ranks/online_season_end_popup_ui.h"
#include "platform/platform.h"

namespace bk {
namespace {

using platform::WebForm;
using std::to_string;

constexpr const char* kGooglePlayGamesPlatformPrefix = "google_play_games_";
constexpr int kMostRetries = 3;
constexpr double kRetrySeconds = 2;

const GearData& EquippedHero() { return GameManager::Instance().GetEquippedGear(GearType::Hero)->GetGearData(); }

/// An opponent may have played with a hero from a later version of the game.
const GearData& HeroAt(int gearDataIndex) {
  const GameManager& game = GameManager::Instance();
  const auto& gear = game.GearDataDB();
  // The index is checked first, so that the list is never read out of range. Gear of another type
  // falls back to the default hero too.
  const bool isKnown = HasIndex(gear, gearDataIndex) && gear[gearDataIndex]->Type() == GearType::Hero;
  return isKnown ? *gear[gearDataIndex] : game.GetDefaultGear(GearType::Hero);
}

}  // namespace

REGISTER_TYPE(OnlineManager)

Reply OnlineManager::Post(std::string_view name, const WebForm& form) const {
  platform::Platform& outside = platform::Platform::Current();
  std::string_view base = outside.GetSettings().rankedServiceAddress;
  // A base address ending in a slash would otherwise give two slashes in a row.
  if (base.ends_with('/')) base.remove_suffix(1);
  const std::string address = fmt::format("{}/BrightkeepPVP/{}.php", base, name);
  return Reply(outside.Web().PostForm(address, form, std::chrono::seconds(_webRequestTimeout)));
}

// The player.

void OnlineManager::Initialize() {
  GooglePlayGamesManager& services = GooglePlayGamesManager::Instance();
  // Either signs in now or waits for a single sign-in event, so this call starts one silent
  // sign-in at most.
  if (services.IsAuthenticated()) {
    Run(SignInSilently());
  } else {
    services.OnSignedIn.SubscribeOnce(this, [this] { Run(SignInSilently()); });
  }
}

Sequence OnlineManager::SignInSilently() { co_await SignIn(); }

Task<ranked::PlayerStateResponse> OnlineManager::SignIn() { return RequestAsPlatformUser("SignIn", {}); }

Task<ranked::PlayerStateResponse> OnlineManager::CreateAccount(std::string username) {
  return RequestAsPlatformUser("CreateAccount", {{"username", std::move(username)}});
}

Task<ranked::PlayerStateResponse> OnlineManager::SyncSeason() {
  return RequestPlayerState("SyncSeason", {{"clientVersion", to_string(_clientVersion)},
                                           {"userID", to_string(CurrentUser().userID)},
                                           {"sessionToken", _currentPlayerState->sessionToken}});
}

// The name is a view kept by a coroutine, so its text must outlive the task. The callers here pass
// string literals.
Task<ranked::PlayerStateResponse> OnlineManager::RequestAsPlatformUser(std::string_view name, WebForm more) {
  const std::string id = GooglePlayGamesManager::Instance().GetUserID();
  // Without a platform id nothing is sent; the caller gets a failed response, as from a request.
  if (id.empty()) co_return {.error = "Empty platform user id"};

  WebForm form{{"clientVersion", to_string(_clientVersion)}, {"platformUserID", kGooglePlayGamesPlatformPrefix + id}};
  form.insert(form.end(), more.begin(), more.end());
  co_return co_await RequestPlayerState(name, std::move(form));
}

Task<ranked::PlayerStateResponse> OnlineManager::RequestPlayerState(std::string_view name, WebForm form) {
  auto response = ranked::ReadResponse<ranked::PlayerState>(co_await Post(name, form));
  // A failed response leaves the last known state in place.
  if (response.success) ApplyPlayerState(response.data);
  co_return response;
}

void OnlineManager::ApplyPlayerState(const ranked::PlayerState& state) {
  _currentPlayerState = state;
  const ranked::SeasonSync& sync = state.seasonSync;
  // Only as many ranks as both lists have are updated; surplus ranks keep their thresholds. This
  // comes before the reward below, because GetRank reads these thresholds.
  for (int i = 0; i < std::min(CountOf(_ranks), CountOf(sync.rankThresholds)); ++i) {
    _ranks[i]->SetPointsNeeded(sync.rankThresholds[i]);
  }
  if (sync.seasonChanged) {
    // The reward goes by the rank of the old season's points, not by the points now in the state.
    SaveManager::Instance().PayAndSave(GetRank(sync.oldPoints).SeasonEndRewards());
    _onlineSeasonEndPopup->Show(sync.oldPoints, sync.newPoints);
  }
  if (state.user.startedLevel) _onlineExitedLevelPunishmentPopup->Show();
}

const LocalizedString& OnlineManager::DescribeError(std::string_view error) const {
  return error == ranked::kUpdateRequired ? UpdateGameLocalizedString()
                                          : GameManager::Instance().SomethingWentWrongLocalizedString();
}

// Ranks.

int OnlineManager::GetRankIndex(int points) const {
  // Searches from the top for the first threshold that the points reach: with 0, 100 and 200, 150
  // points give index 1. The lowest rank is the fallback, even for points below its threshold.
  int index = CountOf(_ranks) - 1;
  while (index > 0 && _ranks[index]->PointsNeeded() > points) --index;
  return index;
}

float OnlineManager::GetRankProgess(int points, int pointsNeeded, int nextRankPointsNeeded) {
  // Both ends are settled before dividing, so equal thresholds cannot cause a division by zero.
  // Between 100 and 300, 150 points give 0.25.
  if (points >= nextRankPointsNeeded) return 1;
  if (points <= pointsNeeded) return 0;
  const double start = pointsNeeded;
  return static_cast<float>((points - start) / (nextRankPointsNeeded - start));
}

// A ranked level.

void OnlineManager::CreateOnlineLevel() {
  _currentOnlineLevelData = OnlineLevelData::MadeFrom(CurrentRank().GetRandomLevel());
}

Task<ranked::OpponentsResponse> OnlineManager::GetLevelOpponents() {
  // The local copy keeps this level alive across the wait, and the players go into it even if
  // another level has been created meanwhile.
  const std::shared_ptr<OnlineLevelData> level = _currentOnlineLevelData;
  const WebForm form{{"clientVersion", to_string(_clientVersion)},
                     {"chapterIndex", to_string(level->ChapterIndex)},
                     {"levelIndex", to_string(level->LevelIndex)},
                     {"userID", to_string(CurrentUser().userID)},
                     {"sessionToken", _currentPlayerState->sessionToken}};
  auto response = ranked::ReadResponse<std::vector<ranked::LevelOpponent>>(co_await Post("GetLevelOpponents", form));
  if (!response.success) co_return response;

  // Replaces any earlier list. The player comes first, with no waves completed yet, so the list is
  // never empty after a success.
  level->Players = {{CurrentUser().username, 0, EquippedHero().Icon()}};
  for (const ranked::LevelOpponent& opponent : response.data) {
    level->Players.push_back({opponent.username, opponent.wavesCompleted, HeroAt(opponent.heroGearDataIndex).Icon()});
  }
  co_return response;
}

Task<ranked::PointsResponse> OnlineManager::UpdatePoints(int wavesCompleted, int placement, int retryCount) {
  const WebForm form{{"userID", to_string(CurrentUser().userID)},
                     {"wavesCompleted", to_string(wavesCompleted)},
                     {"placement", to_string(placement)},
                     {"sessionToken", _currentPlayerState->sessionToken}};
  const platform::WebResponse reply = co_await Post("UpdatePoints", form);
  // Only a failed transfer is tried again, not an error read from a reply that came through. The
  // count goes from 0 to 3, which makes four attempts at most, each retry after a wait of two
  // seconds.
  if (!reply.succeeded && retryCount < kMostRetries) {
    co_await RealSeconds(kRetrySeconds);
    // The retry is the client's own, so that the result still counts if the level is gone meanwhile.
    const auto outcome = std::make_shared<std::optional<ranked::PointsResponse>>();
    // Both sequences share ownership of the outcome, so either may end first. This one looks each
    // frame until the retry has filled it, and passes the result on through every level of
    // retries.
    Run(RetryUpdatePoints(wavesCompleted, placement, retryCount + 1, outcome));
    while (!*outcome) co_await NextFrame();
    co_return **outcome;
  }
  auto response = ranked::ReadResponse<ranked::UpdatedPoints>(reply);
  // Only the points change in the stored state, so that CurrentRank and the menus follow without a
  // new sync.
  if (response.success) _currentPlayerState->user.points = response.data.newPoints;
  co_return response;
}

Sequence OnlineManager::RetryUpdatePoints(int wavesCompleted, int placement, int retryCount,
                                          std::shared_ptr<std::optional<ranked::PointsResponse>> outcome) {
  *outcome = co_await UpdatePoints(wavesCompleted, placement, retryCount);
}

// Level, hero and user are read into the form before the wait, so later changes do not affect what
// is recorded.
Sequence OnlineManager::InsertLevelPlay(int wavesCompleted) {
  const WebForm form{{"chapterIndex", to_string(_currentOnlineLevelData->ChapterIndex)},
                     {"levelIndex", to_string(_currentOnlineLevelData->LevelIndex)},
                     {"userID", to_string(CurrentUser().userID)},
                     {"heroGearDataIndex", to_string(EquippedHero().GetGearDataIndex())},
                     {"wavesCompleted", to_string(wavesCompleted)},
                     {"sessionToken", _currentPlayerState->sessionToken}};
  // The reply is not read, so a failure here is neither retried nor reported to the caller.
  co_await Post("InsertLevelPlay", form);
}

}  // namespace bk
