/*
 * Gets the bot from any menu to the map, spends what was earned there, and enters a level. Each
 * wait looks at what is on the screen and taps it away until the goal shows.
 */
#include "common/bot/menu.h"

#include <fmt/format.h>

#include "common/bot/driver.h"
#include "common/bot/gear.h"
#include "common/bot/phase.h"
#include "common/bot/tutorial.h"
#include "common/bot/upgrades.h"
#include "common/sight.h"
#include "core/state/game_manager.h"

namespace bk::bot {

void ReachMap(Driver& driver) {
  // A round that tapped Continue doesn't count as arrived, even if the menu can already be found.
  driver.Await("the main menu", [&driver] { return !driver.TryTap("Panel/Continue") && Sight::Find("MenuRoot"); });
  // Announcements take a moment to come up.
  driver.Pause(1);
  FollowMenuTutorial(driver);
  driver.Await("the map", [&driver] {
    Entity* play = Sight::Find("QuickPlayButton");
    // Finding the button isn't enough: a popup may still cover it, so it must be within reach.
    if (play && Sight::Reach(*play)) return true;
    if (!driver.TryTap("BackButton") && !driver.TryTap("NoButton")) driver.TryTap("YesButton");
    return false;
  });
}

void SpendEarnings(Driver& driver) {
  // Chests come first, so that the gear from them is sorted too.
  OpenChests(driver);
  SortOutGear(driver);
  BuyUpgrades(driver);
}

void EnterLevel(Driver& driver, const ChapterLevelData& level) {
  const GameManager& game = GameManager::Instance();
  if (game.SelectedChapterIndex != game.GetChapterIndex(level)) {
    driver.Tap("ChaptersButton");
    driver.Tap(fmt::format("Chapter{}", game.GetChapterIndex(level) + 1));
  }
  // Indices start at 0 and names at 1: index 0 is Level1.
  driver.Tap(fmt::format("Levels/Level{}", game.GetLevelIndex(level) + 1));
  driver.Tap("PlayButton");
  driver.Await("the level", [] { return CurrentPhase() != Phase::None; });
}

}  // namespace bk::bot
