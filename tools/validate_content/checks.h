#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bk {

class GameManager;

/// One rule about the content. Defining one as a global enters it. It reports a fault by logging an error or by
/// throwing a `ContentError`, and runs after every file has been loaded.
struct Check {
  explicit Check(std::function<void()> run) : run(std::move(run)) { All().push_back(this); }

  static std::vector<const Check*>& All();

  std::function<void()> run;
};

/// Runs a step, and logs the `ContentError` that it throws, so that one fault doesn't hide the next.
void Attempt(const std::function<void()>& step);

/// The game's state as a new player has it, with its databases and tables.
GameManager& Game();

/// The names that `Scenes::Load` takes: the scenes proper, and the levels.
std::vector<std::string> SceneNames();

}  // namespace bk
