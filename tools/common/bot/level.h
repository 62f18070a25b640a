#pragma once

#include <string>

#include "common/bot/night.h"

namespace bk::bot {

struct LevelReport {
  bool won = false;
  /// The one that was lost included.
  int nights = 0;
  float lowestHallHealth = 1;
  float longestNight = 0;
  int heroFalls = 0;
};

// These play the open level from wherever it stands by day, up to its end menu.

/// As well as the bot can, but without the `shunned` kind of building.
LevelReport PlayLevel(Driver& driver, const std::string& shunned = "");
/// Builds only the town hall, or spends the first `daysBuilt` days as the bot does, and holds the joystick one way, or
/// not at all.
LevelReport NeglectLevel(Driver& driver, Vec2 way, int daysBuilt = 0);

}  // namespace bk::bot
