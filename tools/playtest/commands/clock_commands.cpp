// The server clock, which timed rewards go by. A play that doesn't ask for one has none.

#include <fmt/chrono.h>

#include <cmath>

#include "common/clock_server.h"
#include "playtest/vocabulary.h"

namespace bk {
namespace {

using namespace std::chrono_literals;

// The start is fixed in UTC, so neither the machine's clock nor its time zone matters. The time
// stands still until a command moves it.
struct StandInClock {
  ClockServer server;
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::sys_days(2026y / 3 / 10) + 12h);
  bool down = false;
};

// The play keeps the clock alive, and the static pointer only watches it, so a later play gets a
// clock of its own. The address goes into the play's options, so the first call has to precede the
// start; later calls just find the running clock.
StandInClock& ClockOf(Play& play) {
  static std::weak_ptr<StandInClock> running;
  if (running.expired()) {
    if (play.IsStarted()) throw PlayFailure("the first server-clock has to come before the start");
    const auto clock = std::make_shared<StandInClock>();
    play.Options().platform.settings.serverClockAddress = clock->server.Address();
    play.Keep(clock);
    running = clock;
  }
  return *running.lock();
}

void SetClock(Play& play, Words& words) {
  StandInClock& clock = ClockOf(play);
  const std::string what = words.Next();
  if (what == "pass") {
    // Hours become whole seconds: 1.5 adds 5400.
    clock.now += std::lround(words.Number() * 3600);
  } else if (what == "up" || what == "down") {
    clock.down = what == "down";
  } else {
    throw PlayFailure("say up, down or pass");
  }
  // Sent after each change, because the server repeats a fixed answer. When down it still gives
  // the date, but with status 503.
  clock.server.Answer(fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(clock.now)), clock.down ? 503 : 200);
}

const Command kServerClock("server-clock up | down | pass HOURS",
                           "Runs a server clock that stands at 2026-03-10 12:00 UTC, makes it fail, or moves it on.",
                           SetClock);

}  // namespace
}  // namespace bk
