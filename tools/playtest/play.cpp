/*
 * Runs a script line by line: the first word picks a Command, which acts on the game through this
 * Play. The log listener keeps the first error that isn't excused, and RunScript and Await turn it
 * into a PlayFailure. Game, GetHands and Await throw until Start has been called.
 */
#include "playtest/play.h"

#include <algorithm>
#include <fstream>

#include "playtest/vocabulary.h"

namespace bk {

Play::Play(HeadlessGame::Options options, std::filesystem::path shots)
    : _options(std::move(options)), _shots(std::move(shots)), _listener([this](LogLevel level, std::string_view line) {
        const auto excuses = [line](const std::string& text) { return line.find(text) != std::string_view::npos; };
        // Excuses are tested as the error is logged, so allowing a text later doesn't clear an
        // error already kept.
        if (level == LogLevel::Error && !_firstError && std::ranges::none_of(_allowedErrors, excuses))
          _firstError = line;
      }) {}

void Play::RunScript(const std::filesystem::path& file) {
  std::ifstream script(file);
  if (!script) throw PlayFailure("Can't read " + file.string());
  _scriptFolder = file.parent_path();
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    ++number;
    try {
      Words words(line);
      if (words.IsEmpty()) continue;
      Command::Named(words.Next()).run(*this, words);
      if (!words.IsEmpty()) throw PlayFailure("too many words: " + words.Rest());
      FailOnLoggedError();
    } catch (const std::exception& failure) {
      throw PlayFailure(fmt::format("{}:{}: {}\n  {}", file.string(), number, failure.what(), line));
    }
  }
}

void Play::Start() {
  _game.emplace(_options);
  // Steps whichever game is in _game, so the game has to be in place first.
  _hands.emplace([this] { _game->Frame(); });
  _game->Frame();
}

HeadlessGame& Play::Game() {
  if (!_game) throw PlayFailure("the game isn't started");
  return *_game;
}

Hands& Play::GetHands() {
  Game();
  return *_hands;
}

void Play::Await(const std::function<bool()>& condition, double mostSeconds,
                 const std::function<std::string()>& describe) {
  // A logged error also ends the wait, and then held is true. That is why the error is checked
  // before held.
  const bool held = Game().RunUntil([&] { return _firstError || condition(); }, mostSeconds);
  FailOnLoggedError();
  if (!held) throw PlayFailure(describe());
}

void Play::FailOnLoggedError() const {
  if (_firstError) throw PlayFailure("the game logged an error: " + *_firstError);
}

}  // namespace bk
