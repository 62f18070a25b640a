/*
 * Decides which popup greets the player in the menu and handles the buttons of those popups. On
 * the first frame an interrupted level comes before news of unlocked features. The online button
 * takes one of three ways, by how far the player is signed in, and its requests run as coroutines
 * that open a popup or show a toast once the answer is in.
 */
#include "meta/menu/main_menu_manager.h"

#include "core/save/save_manager.h"
#include "core/services/google_play_games_manager.h"
#include "core/state/game_manager.h"
#include "engine/content/register.h"
#include "meta/menu/main_menu_canvas_ui.h"
#include "online/online_manager.h"
#include "platform/platform.h"

namespace bk {

namespace {

constexpr const char* kUserHasRatedGameKey = "UserHasRatedGame";
constexpr double kPopupDelay = 0.3;

}  // namespace

REGISTER_TYPE(MainMenuManager, OnClickConfirmPlayLevelSession, OnClickCancelLevelSession, OnClickRateUs,
              OpenOnlinePopup)

void MainMenuManager::OnFirstFrame() {
  // Has to come before the test below, which asks for what it loaded.
  SaveManager::Instance().LoadLevelSession();
  if (!GameManager::Instance().HasLoadedLevelSession()) {
    CheckIfShouldShowPopupAfterChapterLevelWonFirstTime();
    return;
  }
  // The backdrop comes at once, so that no other level can be started over the interrupted one.
  _levelSessionFoundPopupContent->Hide();
  _levelSessionFoundPopupRoot->Show();
  Run(ShowPopup(_levelSessionFoundPopupContent));
}

void MainMenuManager::CheckIfShouldShowPopupAfterChapterLevelWonFirstTime() {
  const GameManager& game = GameManager::Instance();
  // The reached level alone would match on each return to the menu and repeat the popup.
  if (!game.WonChapterLevelFirstTime) return;

  const auto reached = [&game](int chapterIndex, int levelIndex) {
    return game.ChapterReachedIndex() == chapterIndex && game.LevelReachedIndex() == levelIndex;
  };
  // Indices count from 0 and name the level after the one just won: (0, 2) follows the second
  // level, (1, 0) the last of the first chapter. At most one pair matches, so popups don't
  // overlap.
  if (reached(0, 2)) Run(ShowPopup(_townUnlockedPopup));
  if (reached(0, 3)) Run(ShowPopup(_goldRushUnlockedPopup));
  if (reached(0, 4) && !HasUserRatedGame()) Run(ShowPopup(_rateUsPopup));
  if (reached(1, 0)) Run(ShowPopup(_onlineUnlockedPopup));
}

Sequence MainMenuManager::ShowPopup(Ref<Entity> popup) {
  co_await Seconds(kPopupDelay);
  popup->Show();
}

void MainMenuManager::OnClickConfirmPlayLevelSession() const {
  GameManager& game = GameManager::Instance();
  // A cloud save that is adopted while the offer stands takes the interrupted level with it.
  if (const auto& session = game.LoadedLevelSession()) {
    game.LoadLevelScene(*game.ReleasedChapters()[session->chapterIndex]->Levels()[session->levelIndex]);
  } else {
    OnClickCancelLevelSession();
  }
}

void MainMenuManager::OnClickCancelLevelSession() const {
  // The stored session goes too, so the offer isn't made again.
  SaveManager::Instance().ClearCurrentLevelSession();
  _levelSessionFoundPopupRoot->Hide();
  _levelSessionFoundPopupContent->Hide();
}

bool MainMenuManager::HasUserRatedGame() const {
  // A value other than 1 counts as not rated.
  return platform::Platform::Current().GetPreferences().GetInt(kUserHasRatedGameKey) == 1;
}

void MainMenuManager::OnClickRateUs() const {
  platform::Platform& outside = platform::Platform::Current();
  const platform::Settings& settings = outside.GetSettings();
  outside.OpenLink(outside.GetDevice().isIPhone ? settings.iosStorePage : settings.androidStorePage);
  // Opening the store page counts as having rated; whether a rating was given isn't checked.
  outside.GetPreferences().SetInt(kUserHasRatedGameKey, 1);
}

void MainMenuManager::OpenOnlinePopup() {
  // A known player just syncs the season. One signed in to Play Games alone has to sign in online
  // first.
  if (OnlineManager::Instance().CurrentPlayerState()) {
    Run(SyncSeason());
  } else if (GooglePlayGamesManager::Instance().IsAuthenticated()) {
    Run(HandleSignIn());
  } else {
    _onlineSignInGooglePlayGamesPopup->Show();
  }
}

Sequence MainMenuManager::SyncSeason() {
  OnlineManager& online = OnlineManager::Instance();
  const auto response = co_await online.OnlineOverlay().During(online.SyncSeason());
  if (response.success) {
    _onlineMenuPopup->Show();
  } else {
    GameManager::Instance().SpawnToast(online.DescribeError(response.error));
  }
}

Sequence MainMenuManager::HandleSignIn() {
  OnlineManager& online = OnlineManager::Instance();
  const auto response = co_await online.OnlineOverlay().During(online.SignIn());
  if (response.success) {
    // Not treated as a failure: the player has no online account yet and is offered one. It is
    // tested before the general error toast.
    _onlineMenuPopup->Show();
  } else if (response.error == ranked::kUserNotFound) {
    _onlineCreateAccountPopup->Show();
  } else {
    GameManager::Instance().SpawnToast(online.DescribeError(response.error));
  }
}

}  // namespace bk
