#pragma once

namespace bk {

class HeadlessGame;

/// Proves that the game can be got on with from wherever it stands, by doing so: from a menu to the map, from a day
/// into its night, from a night to its end, and from a level's end out of it. It acts by touch, and never gives up a
/// level to get out; only the enemies it simply fells. Throws `bot::Stuck` with what is on screen at a dead end.
void GetOn(HeadlessGame& game);

/// Kills those that are there now.
void FellEnemies();
void FellTownHall();

}  // namespace bk
