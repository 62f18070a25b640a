/*
 * Holds what the checks share. The list and the game are function statics, made on first use:
 * checks are globals of several files and can enter the list in whatever order those are
 * initialized, while the game is spawned only once a check asks for it, and then shared.
 */
#include "validate_content/checks.h"

#include <set>

#include "core/state/game_manager.h"
#include "engine/content/content.h"
#include "platform/log.h"

namespace bk {

std::vector<const Check*>& Check::All() {
  static std::vector<const Check*> all;
  return all;
}

void Attempt(const std::function<void()>& step) {
  try {
    step();
  } catch (const ContentError& error) {
    // A fault in a base shows in all that builds on it, and is worth one line.
    static std::set<std::string> reported;
    if (reported.emplace(error.what()).second) Log::Error("{}", error.what());
  }
}

GameManager& Game() {
  static GameManager& game = Content::LoadTemplate<GameManager>("GameDependencies").Spawn();
  return game;
}

std::vector<std::string> SceneNames() {
  std::vector<std::string> names = Content::Instance().List("scenes", ".yaml");
  // A name with a slash lies in a subfolder, and isn't a scene of its own.
  std::erase_if(names, [](const std::string& name) { return name.find('/') != std::string::npos; });
  for (const std::string& level : Content::Instance().List("levels", ".yaml")) names.push_back("levels/" + level);
  return names;
}

}  // namespace bk
