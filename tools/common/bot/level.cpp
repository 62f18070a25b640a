/*
 * Plays a level as a run of days and nights and sums up how it went. One loop does the waiting,
 * the speed and the report, while the callers supply what happens by day and by night. PlayLevel
 * builds and fights; NeglectLevel builds little and holds one direction.
 */
#include "common/bot/level.h"

#include "common/bot/day.h"
#include "common/bot/driver.h"
#include "common/bot/phase.h"
#include "engine/base/clock.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "platform/log.h"

namespace bk::bot {
namespace {

LevelReport PlayToTheEnd(Driver& driver, const std::function<void()>& day, const std::function<NightReport()>& night) {
  LevelReport report;
  // Waiting for morning before the test lets the last night end in Over instead of another day.
  for (AwaitMorning(driver); CurrentPhase() != Phase::Over; AwaitMorning(driver)) {
    if (Time::Scale() == 1) driver.TryTap("DoubleSpeed");
    report.nights = WaveManager::Instance().CurrentWaveIndex() + 1;
    const int money = LevelManager::Instance().Money();
    day();
    // Read before the night starts, so that it shows what the day left unspent and not what the
    // night brings in.
    const int kept = LevelManager::Instance().Money();
    StartNight(driver);
    const NightReport fought = night();
    Log::Debug("Night {}: {} money, {} kept, {:.0f} s, hall at {:.0f}%, {} falls", report.nights, money, kept,
               fought.seconds, fought.hallHealth * 100, fought.heroFalls);
    report.lowestHallHealth = std::min(report.lowestHallHealth, fought.hallHealth);
    report.longestNight = std::max(report.longestNight, fought.seconds);
    report.heroFalls += fought.heroFalls;
  }
  // The hall's low over all nights decides: one night that took it to zero is a loss.
  report.won = report.lowestHallHealth > 0;
  return report;
}

}  // namespace

LevelReport PlayLevel(Driver& driver, const std::string& shunned) {
  return PlayToTheEnd(
      driver, [&] { SpendDay(driver, shunned); }, [&] { return Fight(driver); });
}

LevelReport NeglectLevel(Driver& driver, Vec2 way, int daysBuilt) {
  const auto build = [&driver, daysBuilt] {
    const LevelManager& level = LevelManager::Instance();
    // The index starts at 0, so with `daysBuilt` 2 the days of index 0 and 1 are spent in full.
    // After that the hall alone is bought, and only while it isn't standing.
    if (WaveManager::Instance().CurrentWaveIndex() < daysBuilt) {
      SpendDay(driver);
    } else if (!level.SpawnedTownHall()) {
      Buy(driver, level.TownHallBuildSpot(), 0);
    }
  };
  return PlayToTheEnd(driver, build, [&] { return RideOutNight(driver, [way] { return way; }); });
}

}  // namespace bk::bot
