/*
 * Plays the released levels in order with the bot, to measure how much replaying the game's
 * balance demands. `PlayCampaign` tries each level until it is won, and after a defeat first
 * replays the level before to earn more. Each attempt and each replay runs through `PlayAndSpend`,
 * which ends on the map with the earnings spent, so the next level can be entered from there.
 */
#include "playtest/campaign.h"

#include "common/bot/driver.h"
#include "common/bot/level.h"
#include "common/bot/menu.h"
#include "common/bot/phase.h"
#include "core/state/game_manager.h"
#include "core/state/town_upgrade_data.h"
#include "playtest/play.h"

namespace bk {
namespace {

/// Only ends a hopeless run: it is the replays on average that count.
constexpr int kMostAttempts = 20;
// An average over the whole campaign, checked at the end: for 10 levels 20 replays pass and 21
// fail.
constexpr int kMostReplaysPerLevel = 2;

bot::LevelReport PlayAndSpend(Play& play, bot::Driver& driver, const ChapterLevelData& level) {
  try {
    // A first start opens the first level by itself.
    if (bot::CurrentPhase() == bot::Phase::None) bot::EnterLevel(driver, level);
    const bot::LevelReport report = bot::PlayLevel(driver);
    bot::ReachMap(driver);
    bot::SpendEarnings(driver);
    // Checked last, so that errors logged on the map or while spending are also reported with this
    // level's path.
    play.FailOnLoggedError();
    return report;
  } catch (const std::exception& failure) {
    throw PlayFailure(fmt::format("{}: {}", level.ScenePath(), failure.what()));
  }
}

// The columns to the right of the bar in the printed heading; the two have to be kept in step.
std::string Strength() {
  const GameManager& game = GameManager::Instance();
  return fmt::format("{:>4.0f} {:>5.0f} {:>6.0f} {:>5.0f}% {:>4}", game.CalculateTotalHealth(),
                     game.CalculateTotalMeleeDamage(), game.CalculateTotalRangedDamage(),
                     game.TowerUpgradeData().GetTotalPct(), game.TotalTownUpgradesMade());
}

}  // namespace

std::vector<ChapterLevelData*> CampaignLevels() {
  std::vector<ChapterLevelData*> levels;
  for (const ChapterData* chapter : GameManager::Instance().ReleasedChapters()) {
    levels.insert(levels.end(), chapter->Levels().begin(), chapter->Levels().end());
  }
  return levels;
}

void PlayCampaign(Play& play) {
  play.Start();
  bot::Driver driver(play.Game());
  driver.Tap("AcceptButton");
  // With the first level already open, the first `PlayAndSpend` skips entering it.
  driver.Await("the first level", [] { return bot::CurrentPhase() != bot::Phase::None; });
  const std::vector<ChapterLevelData*> levels = CampaignLevels();
  fmt::print("level       attempts replays nights hall longest falls | health melee ranged towers town\n");
  int allReplays = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    int attempts = 0;
    int replays = 0;
    std::string strength;
    bot::LevelReport report;
    while (!report.won) {
      if (attempts == kMostAttempts) throw PlayFailure("the bot gives up on " + levels[i]->ScenePath());
      // The first level has none before it, so it is simply tried again. Any later level won on
      // its third attempt has cost two replays.
      if (attempts++ > 0 && i > 0) {
        PlayAndSpend(play, driver, *levels[i - 1]);
        ++replays;
      }
      // Taken after the replay and before the attempt, so the row shows the strength that the
      // winning attempt began with.
      strength = Strength();
      report = PlayAndSpend(play, driver, *levels[i]);
    }
    allReplays += replays;
    fmt::print("{:<11} {:>8} {:>7} {:>6} {:>3.0f}% {:>5.0f} s {:>5} |   {}\n", levels[i]->ScenePath(), attempts,
               replays, report.nights, report.lowestHallHealth * 100, report.longestNight, report.heroFalls, strength);
    // Shows each row as soon as its level is won, even when the output goes to a file or pipe.
    std::fflush(stdout);
  }
  fmt::print("{} replays for {} levels\n", allReplays, levels.size());
  if (allReplays > kMostReplaysPerLevel * std::ssize(levels)) throw PlayFailure("that is too many replays");
}

}  // namespace bk
