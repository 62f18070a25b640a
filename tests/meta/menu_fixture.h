#pragma once

#include "common/clock_server.h"
#include "common/sight.h"
#include "support/game_fixture.h"

namespace bk {

/// The real main menu, with a server clock that answers.
class MenuFixture : public GameFixture {
 protected:
  MenuFixture() {
    clock.Answer("Tue, 10 Mar 2026 12:00:00 GMT");
    options.platform.settings.serverClockAddress = clock.Address();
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
  static bool Shown(const std::string& name) { return Sight::Find(name) != nullptr; }
  static std::string Read(const std::string& name) { return Shown(name) ? Sight::Read(*Sight::Find(name)) : ""; }
  void Tap(const std::string& name) {
    ASSERT_TRUE(Shown(name)) << name;
    const auto point = Sight::Reach(*Sight::Find(name));
    ASSERT_TRUE(point) << Sight::WhyOutOfReach(*Sight::Find(name));
    hands.Tap(*point);
    RunFor(0.1);
  }

  ClockServer clock;
};

}  // namespace bk
