// The server clock and the ranked-play service. A play that asks for neither has no network.

#include "common/stand_in/stand_in_server.h"
#include "playtest/vocabulary.h"

namespace bk {
namespace {

using namespace std::chrono_literals;

// The server together with the time it was last given, kept here so that later moves of the clock
// add up.
struct StandIn {
  StandInServer server;
  std::chrono::sys_seconds now = std::chrono::sys_days(2026y / 3 / 10) + 12h;
};

// Creates the server on first use and returns the same one afterwards. Play owns it and the static
// pointer is weak, so it ends with the play and a later play gets its own.
StandIn& StandInOf(Play& play) {
  static std::weak_ptr<StandIn> running;
  if (running.expired()) {
    // Configure writes to the options that Start hands to the game, so a server made after the
    // start would go unnoticed by it.
    if (play.IsStarted()) throw PlayFailure("the first command for the server has to come before the start");
    const auto standIn = std::make_shared<StandIn>();
    standIn->server.Configure(play.Options().platform.settings, play.Options().platform.dataDirectory);
    standIn->server.SetTime(standIn->now);
    // Without this the last owner would be gone on return, leaving the weak pointer empty.
    play.Keep(standIn);
    running = standIn;
  }
  return *running.lock();
}

void SwitchPath(StandInServer& server, const std::string& path, Words& words) {
  if (words.Take("down")) {
    server.Override(path, StandInServer::Reply{.status = 503});
  } else if (words.Take("up")) {
    // An empty reply removes the override, so the server answers by itself again.
    server.Override(path, std::nullopt);
  } else {
    throw PlayFailure("that is nothing that the server does; see --commands");
  }
}

void DriveClock(Play& play, Words& words) {
  StandIn& standIn = StandInOf(play);
  if (!words.Take("pass")) return SwitchPath(standIn.server, StandInServer::kClockPath, words);
  // Fractions of an hour are rounded to whole seconds: "pass 1.5" adds 5400 s and moves 12:00 to
  // 13:30, and a further "pass 1" makes it 14:30.
  standIn.now += std::chrono::round<std::chrono::seconds>(words.Number() * 1h);
  standIn.server.SetTime(standIn.now);
}

void DriveRankedService(Play& play, Words& words) {
  StandInServer& server = StandInOf(play).server;
  // Nothing is left to do, as StandInOf has already set up the server.
  if (words.Take("up")) return;
  const std::string what = words.Next();
  if (what != "points") return SwitchPath(server, "/BrightkeepPVP/" + what + ".php", words);
  const std::string username = words.Next();
  if (!server.SetPoints(username, words.Integer())) throw PlayFailure("nobody is called " + username);
}

const Command kServerClock("server-clock up | down | pass HOURS",
                           "Runs a server clock that stands at 2026-03-10 12:00 UTC, makes it fail, or moves it on.",
                           DriveClock);

const Command kRankedService("ranked-service up | REQUEST down | REQUEST up | points USERNAME N",
                             "Runs the stand-in service, makes one of its requests fail or work, or sets points.",
                             DriveRankedService);

}  // namespace
}  // namespace bk
