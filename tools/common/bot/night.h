#pragma once

#include <functional>

#include "engine/base/math.h"

namespace bk::bot {

class Driver;

struct NightReport {
  /// The least share of its health that the town hall had.
  float hallHealth = 1;
  /// In game time.
  float seconds = 0;
  int heroFalls = 0;
};

/// Holds the joystick where `steer` says until the night that has been started is over. `steer` is asked about as often
/// as a player reacts, and may tap. Throws `Stuck`, naming who is left, if the night doesn't end.
NightReport RideOutNight(Driver& driver, const std::function<Vec2()>& steer);

/// Rides it out as well as the bot can.
NightReport Fight(Driver& driver);

}  // namespace bk::bot
