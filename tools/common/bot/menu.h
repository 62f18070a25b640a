#pragma once

namespace bk {

class ChapterLevelData;

namespace bot {

class Driver;

/// Leaves a level's end menu if one is open, and gets past all that greets the player, up to the map.
void ReachMap(Driver& driver);
/// From the map and back to it: opens chests, sorts out the gear, trains and upgrades the town. It claims nothing.
void SpendEarnings(Driver& driver);
/// From the map, by its chapter's stone and its tile.
void EnterLevel(Driver& driver, const ChapterLevelData& level);

}  // namespace bot
}  // namespace bk
