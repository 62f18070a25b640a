#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/hands.h"
#include "common/headless_game.h"
#include "platform/log.h"
#include "playtest/words.h"

namespace bk {

/// One run of a script: its data folder, the game once it is started, and the errors that it logged.
class Play {
 public:
  static constexpr double kPatienceSeconds = 30;

  /// `shots` is where screenshots go.
  Play(HeadlessGame::Options options, std::filesystem::path shots);

  /// Throws a `PlayFailure` that names the file and the line.
  void RunScript(const std::filesystem::path& file);

  /// For the next start.
  HeadlessGame::Options& Options() { return _options; }
  const std::filesystem::path& ShotsFolder() const { return _shots; }
  const std::filesystem::path& ScriptFolder() const { return _scriptFolder; }

  /// Kills the running game, if there is one, and starts it anew.
  void Start();
  bool IsStarted() const { return _game.has_value(); }
  HeadlessGame& Game();
  Hands& GetHands();

  /// Runs frames until the condition holds; else fails, saying what `describe` gives.
  void Await(const std::function<bool()>& condition, double mostSeconds, const std::function<std::string()>& describe);
  /// Errors that contain this text no longer fail the play.
  void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }
  void FailOnLoggedError() const;

  /// Keeps something that a command set up, such as a server, until the play is over.
  void Keep(std::shared_ptr<void> prop) { _props.push_back(std::move(prop)); }

 private:
  HeadlessGame::Options _options;
  std::filesystem::path _shots;
  std::filesystem::path _scriptFolder;
  std::vector<std::string> _allowedErrors;
  std::optional<std::string> _firstError;
  LogListener _listener;
  std::vector<std::shared_ptr<void>> _props;
  std::optional<HeadlessGame> _game;
  std::optional<Hands> _hands;
};

}  // namespace bk
