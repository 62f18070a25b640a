/*
 * Carries the main save between SaveManager and the player's cloud through asynchronous calls. A
 * successful sign-in opens the saved game for reading and hands its text over for merging; later
 * saves open it again for writing. Each step goes on only if the one before it gave a result.
 */
#include "core/services/google_play_games_manager.h"

#include <fmt/chrono.h>

#include "core/save/save_manager.h"
#include "engine/base/clock.h"
#include "engine/content/register.h"
#include "platform/platform.h"

namespace bk {
namespace {

platform::GameServices& Services() { return platform::Platform::Current().GetGameServices(); }

// SaveManager uploads nothing until this merge has been asked for. A failed read therefore leaves
// uploads off, and the unread cloud copy isn't overwritten.
void ReadAndMerge(platform::SavedGame game) {
  Services().ReadSavedGame(std::move(game), [](const std::optional<std::string>& text) {
    if (text) SaveManager::Instance().SyncLocalAndOnlineSave(*text);
  });
}

// Asks for the text only now that the saved game is open, so it sends the state of this moment.
// Empty text means that the cloud's copy must stay, for instance after it has just been adopted.
void Commit(platform::SavedGame game) {
  std::string json = SaveManager::Instance().SaveJson();
  if (json.empty()) return;
  game.totalPlayedTime += std::chrono::round<std::chrono::milliseconds>(SpanOfSeconds(Time::RealNow()));
  game.description = fmt::format("Saved game at {:%x %X}", fmt::localtime(std::time(nullptr)));
  Services().CommitSavedGame(std::move(game), std::move(json), {});
}

}  // namespace

REGISTER_TYPE(GooglePlayGamesManager, ManuallySignIn)
REGISTER_TYPE(AppleGameCenterManager)

bool GooglePlayGamesManager::IsAuthenticated() const { return Services().IsAuthenticated(); }

std::string GooglePlayGamesManager::GetUserID() const { return Services().PlayerId(); }

void GooglePlayGamesManager::OnFirstFrame() { Services().SignInSilently(SignInHandler()); }

void GooglePlayGamesManager::ManuallySignIn() { Services().SignInManually(SignInHandler()); }

// The answer may come after this component is gone, hence the check of `self`.
platform::GameServices::Callback<bool> GooglePlayGamesManager::SignInHandler() {
  return [self = Ref(*this)](bool succeeded) {
    if (!succeeded || !self) return;
    self->OpenSavedGame(SaveManager::kSaveKey, false);
    self->OnSignedIn.Raise();
  };
}

void GooglePlayGamesManager::OpenSavedGame(std::string name, bool forSaving) {
  if (!IsAuthenticated()) return;
  Services().OpenSavedGame(std::move(name), [forSaving](std::optional<platform::SavedGame> game) {
    if (game) (forSaving ? Commit : ReadAndMerge)(std::move(*game));
  });
}

}  // namespace bk
