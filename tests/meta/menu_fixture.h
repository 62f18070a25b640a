#pragma once

#include "common/sight.h"
#include "common/stand_in/stand_in_server.h"
#include "support/game_fixture.h"

namespace bk {

/// The real main menu, with a server clock that answers.
class MenuFixture : public GameFixture {
 protected:
  static constexpr auto kNoon = std::chrono::sys_days(std::chrono::year(2026) / 3 / 10) + std::chrono::hours(12);

  MenuFixture() {
    server.SetTime(kNoon);
    server.Configure(options.platform.settings, folder.Path());
  }

  /// As a player who has just reached that level sees it.
  void OpenMenu(int chapterIndex, int levelIndex) {
    if (!game) Boot();
    Game().SetChapterReachedIndex(chapterIndex);
    Game().SetLevelReachedIndex(levelIndex);
    Game().SelectedChapterIndex = -1;
    Game().LoadScene(kMainMenuScene);
    RunFor(0.5);
  }

  /// Objects are named as in plays.
  static std::string Read(const std::string& name) { return Shown(name) ? Sight::Read(*Sight::Find(name)) : ""; }
  /// Also lets the screen settle.
  void Tap(const std::string& name) {
    GameFixture::Tap(name);
    RunFor(0.1);
  }

  StandInServer server;
};

}  // namespace bk
