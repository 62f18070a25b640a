/*
 * Keeps a thumb on the joystick through the night and records how it went. Each round asks `steer`
 * for a direction, moves the thumb there, and runs frames until the next reaction is due. Fight
 * passes the Rider's decisions in as `steer`; other callers can pass a fixed way.
 */
#include "common/bot/night.h"

#include <fmt/format.h>

#include "combat/buildings/town_hall.h"
#include "combat/enemies/enemy.h"
#include "combat/hero/player.h"
#include "common/bot/driver.h"
#include "common/bot/phase.h"
#include "common/bot/rider.h"
#include "common/bot/tutorial.h"
#include "engine/base/clock.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "level/level_manager.h"

namespace bk::bot {
namespace {

constexpr FingerId kThumb = 9;
/// In game time, so that the bot plays equally well at either speed.
constexpr float kReactionSeconds = 0.3F;
constexpr float kLongestNight = 400;

std::string Stragglers() {
  std::string list;
  for (const Enemy* enemy : World::FindAll<Enemy>()) {
    list += fmt::format(" {} at {:.1f},{:.1f};", enemy->GetEntity().Name(), enemy->Position().x, enemy->Position().y);
  }
  return list;
}

}  // namespace

NightReport RideOutNight(Driver& driver, const std::function<Vec2()>& steer) {
  driver.Await("the night", [] { return CurrentPhase() == Phase::Night; });
  const LevelManager& level = LevelManager::Instance();
  const Vec2 rest = Screen::Size() * Vec2(0.25F, 0.3F);
  const double dusk = Time::Now();
  Hands& hands = driver.GetHands();
  NightReport report;
  for (bool wasGhost = false; CurrentPhase() == Phase::Night;) {
    if (report.seconds > kLongestNight) throw Stuck("the night doesn't end:" + Stragglers());
    // Something has stopped the clock. The thumb is lifted before the taps that get the game going
    // again, and a later round puts it back down.
    if (Time::Scale() == 0) {
      if (hands.IsDown(kThumb)) hands.Up(kThumb);
      driver.Await("the night to go on", [&driver] { return DismissSteward(driver); });
    }
    const Vec2 way = steer();
    // A marker may lie under the thumb, so it is put down again whenever the hero doesn't answer.
    if (hands.IsDown(kThumb) && way != Vec2(0) && !level.GetPlayer().IsMoving()) hands.Up(kThumb);
    if (!hands.IsDown(kThumb)) hands.Down(kThumb, rest);
    // A full direction moves the thumb by a tenth of the screen's height; zero leaves it at rest,
    // where the hero stands still.
    hands.Move(kThumb, rest + way * Screen::Height() / 10.0F);
    // Counted from the end of the last round, so taps inside `steer` use up part of the reaction
    // time: if they took 0.2 s, 0.1 s is left.
    const double next = dusk + report.seconds + kReactionSeconds;
    // The test of the scale matters: with the clock stopped, `next` would never come.
    while (Time::Now() < next && Time::Scale() > 0 && CurrentPhase() == Phase::Night) {
      driver.Pause(Driver::kFrame);
      report.hallHealth = std::min(report.hallHealth, level.SpawnedTownHall()->GetHealthSystem().Fraction());
    }
    report.seconds = static_cast<float>(Time::Now() - dusk);
    const bool isGhost = level.GetPlayer().IsGhost();
    // Counts the change from living to ghost, so staying a ghost for many rounds is one fall.
    report.heroFalls += isGhost && !wasGhost;
    wasGhost = isGhost;
  }
  if (hands.IsDown(kThumb)) hands.Up(kThumb);
  // Read once more for harm done outside the inner loop, such as during taps. The clamp makes a
  // hall below zero count as exactly 0.
  report.hallHealth = Clamp01(std::min(report.hallHealth, level.SpawnedTownHall()->GetHealthSystem().Fraction()));
  return report;
}

NightReport Fight(Driver& driver) {
  // Made before the wait for the night, so his clock starts no later than the report's.
  Rider rider(driver);
  return RideOutNight(driver, [&rider] { return rider.React(); });
}

}  // namespace bk::bot
