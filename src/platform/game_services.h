#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace bk::platform {

/// An opened cloud saved game: its name and metadata.
struct SavedGame {
  std::string name;
  std::chrono::milliseconds totalPlayedTime{};
  std::string description;
};

/// The platform's player account and its cloud saved games. Every result arrives on a later frame, so a callback must
/// not hold on to anything that may be gone by then. A result of none, or false, is a failure.
class GameServices {
 public:
  template <class Result>
  using Callback = std::function<void(Result)>;

  virtual ~GameServices() = default;

  /// Succeeds only for a player who has signed in on this device before.
  virtual void SignInSilently(Callback<bool> done) = 0;
  virtual void SignInManually(Callback<bool> done) = 0;
  /// Empty while nobody is signed in.
  virtual std::string PlayerId() const = 0;
  bool IsAuthenticated() const { return !PlayerId().empty(); }

  /// Of conflicting versions, the one with the longest played time is opened. A new name opens an empty game.
  virtual void OpenSavedGame(std::string name, Callback<std::optional<SavedGame>> done) = 0;
  virtual void ReadSavedGame(SavedGame game, Callback<std::optional<std::string>> done) = 0;
  /// Stores the bytes together with the metadata that `game` now holds. `done` may be empty.
  virtual void CommitSavedGame(SavedGame game, std::string bytes, Callback<bool> done) = 0;
};

}  // namespace bk::platform
