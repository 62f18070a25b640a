// Letting the bot play.

#include "common/bot/day.h"
#include "common/bot/driver.h"
#include "common/bot/level.h"
#include "common/bot/menu.h"
#include "common/bot/phase.h"
#include "playtest/vocabulary.h"

namespace bk {
namespace {

using bot::Driver;

// Turns an action on a driver into the function that a command runs. The driver is made anew for
// each run, because the game exists only once there is a play, and it is gone when the action
// returns.
auto WithBot(std::function<void(Driver&, Words&)> act) {
  return [act = std::move(act)](Play& play, Words& words) {
    Driver driver(play.Game());
    act(driver, words);
  };
}

// `lowestHallHealth` is a fraction: 0.35 is printed as 35%.
void Print(const bot::LevelReport& report) {
  fmt::print("{} in night {}: town hall down to {:.0f}%, longest night {:.0f} s, {} falls\n",
             report.won ? "won" : "lost", report.nights, report.lowestHallHealth * 100, report.longestNight,
             report.heroFalls);
}

const Command kMorning("morning", "Waits for the day, past ranked standings, and takes a perk if there is a draw.",
                       WithBot([](Driver& driver, Words&) { bot::AwaitMorning(driver); }));

const Command kFight("fight", "The bot fights the night that has been started.",
                     WithBot([](Driver& driver, Words&) { bot::Fight(driver); }));

const Command kDay("bot-day", "The bot waits for the day, builds, and posts its troops.",
                   WithBot([](Driver& driver, Words&) {
                     bot::AwaitMorning(driver);
                     bot::SpendDay(driver);
                   }));

// Waiting for the day comes first, so this can directly follow a fight. Starting the night alone
// would leave it unfought.
const Command kNight("bot-night", "The bot starts the night and fights it.", WithBot([](Driver& driver, Words&) {
                       bot::AwaitMorning(driver);
                       bot::StartNight(driver);
                       bot::Fight(driver);
                     }));

// KIND is read only if the word "without" comes before it.
const Command kLevel("bot-level [without KIND]", "The bot plays the open level to its end.",
                     WithBot([](Driver& driver, Words& words) {
                       Print(bot::PlayLevel(driver, words.Take("without") ? words.Next() : ""));
                     }));

// Both arguments are read once, before the first attempt. ATTEMPTS of zero or less fails at once
// without playing. A win returns straight from the level's end, without going back to the map.
void Win(Play& play, Words& words) {
  const std::string name = words.Next();
  Driver driver(play.Game());
  for (int attempts = words.Integer(); attempts > 0; --attempts) {
    bot::ReachMap(driver);
    // Running a command uses up its words, so each attempt needs a fresh set.
    Words level(name);
    // Going through the "level" command gives its lookup and its check that the level really
    // opened.
    Command::Named("level").run(play, level);
    const bot::LevelReport report = bot::PlayLevel(driver);
    Print(report);
    if (report.won) return;
  }
  throw PlayFailure("the bot lost every time");
}

const Command kWin("bot-win NAME ATTEMPTS", "From the menu or a level's end, the bot plays that level until it wins.",
                   Win);

// The map has to be reached first, since the earnings are spent from there.
const Command kMenu("bot-menu", "The bot goes to the map, and spends what it has.", WithBot([](Driver& driver, Words&) {
                      bot::ReachMap(driver);
                      bot::SpendEarnings(driver);
                    }));

const Command kStandStill("stand-still [after DAYS]",
                          "Builds only the town hall, or spends DAYS days as the bot does, and starts night after "
                          "night, to the level's end, never touching the joystick.",
                          WithBot([](Driver& driver, Words& words) {
                            // Without "after" no days are built: "stand-still after 3" gives 3,
                            // plain "stand-still" gives 0. The zero vector passed below is the
                            // direction to ride in, so the hero stays put.
                            const int daysBuilt = words.Take("after") ? words.Integer() : 0;
                            Print(bot::NeglectLevel(driver, Vec2(0), daysBuilt));
                          }));

// The direction has length 1, as 0.36 + 0.64 = 1, and leans a little to negative x. The report is
// dropped, so unlike "stand-still" this prints no result.
const Command kDesert("desert", "Like stand-still, but rides off northwards each night.",
                      WithBot([](Driver& driver, Words&) { bot::NeglectLevel(driver, Vec2(-0.6F, 0.8F)); }));

const Value kPhase("phase", "day, dusk, night, dawn, draw (a perk is due), over, or none outside a level.",
                   [](Words&) { return std::string(bot::NameOf(bot::CurrentPhase())); });

}  // namespace
}  // namespace bk
