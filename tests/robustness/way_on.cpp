/*
 * Drives the game in long strides until it has left the phase that it was in at the start. Each
 * stride runs a frame, compares the present phase with that first one and, if nothing is gained
 * yet, takes one step by touch or fells the enemies. The first phase is read once, before any
 * frame, as all progress is measured against it.
 */
#include "robustness/way_on.h"

#include "combat/buildings/town_hall.h"
#include "combat/enemies/enemy.h"
#include "combat/health/health_system.h"
#include "common/bot/day.h"
#include "common/bot/driver.h"
#include "common/bot/phase.h"
#include "common/bot/tutorial.h"
#include "common/headless_game.h"
#include "common/sight.h"
#include "engine/base/clock.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "level/building/build_spot.h"
#include "level/level_manager.h"
#include "meta/tutorial/arrow_hint_ui.h"
#include "meta/tutorial/main_menu_tutorial_canvas_ui.h"

namespace bk {
namespace {

using bot::Phase;

/// Long frames, since most of the way is waiting.
constexpr double kStride = 0.2;
// With strides of 0.2 seconds this gives up after 120 seconds of frames.
constexpr int kMostStrides = 600;

// The order is the priority, as the search stops at the first button that takes the tap. With a
// question on screen "NoButton" is tried before "YesButton".
constexpr std::array kOnwardButtons{"AcceptButton",      "Resume", "Continue",   "Cards/perk-card", "GoButton",
                                    "NoButton",          "Close",  "BackButton", "YesButton",       "LoadButton",
                                    "DefeatMenu/Restart"};

bool IsInReach(std::string_view name) {
  return std::ranges::any_of(Sight::FindAll(name), [](Entity* entity) { return Sight::Reach(*entity).has_value(); });
}

bool IsOnMap() {
  return Time::Scale() > 0 && IsInReach("QuickPlayButton") && !MainMenuTutorialCanvasUI::Instance().IsTutorial();
}

// Outside a level only the map counts as progress, whatever the start was. Dusk and night are one
// stretch, so going from one to the other gains nothing. From a day, neither dusk nor a night that
// stands still at speed 0 is enough.
bool HasGotOn(Phase from) {
  const Phase now = bot::CurrentPhase();
  if (now == Phase::None) return IsOnMap();
  switch (from) {
    case Phase::Over:
      return now != Phase::Over;
    case Phase::Dusk:
    case Phase::Night:
      return now != Phase::Dusk && now != Phase::Night;
    default:
      return now == Phase::Over || (now == Phase::Night && Time::Scale() > 0);
  }
}

void Fell(HealthSystem& health) { health.TakeDamage(MakeHit(health.MaxHealth() * 100), nullptr); }

// Takes at most one step per stride, so a menu closed now leaves the purchase to a later one. With
// the hall standing and no tutorial it just waits for "StartWave" to come within reach.
void HeadForTheNight(bot::Driver& driver) {
  const LevelManager& level = LevelManager::Instance();
  if (driver.TryTap("StartWave")) return;
  // A building menu, open on a spot for sale or on a building, is closed by dragging the view.
  if (Sight::Find("BuildingMenu")) return driver.DragView({0, 60});
  if (level.IsTutorial()) {
    bot::FollowHint(driver);
  } else if (!level.SpawnedTownHall()) {
    bot::Buy(driver, level.TownHallBuildSpot(), 0);
  }
}

void Act(bot::Driver& driver) {
  // The arrow hangs under the object that it points at, so the tap goes to its parent. If that
  // can't be tapped, the steps below get their turn.
  if (const auto* arrow = World::FindFirst<ArrowHintUI>(); arrow && driver.TryTap(arrow->GetEntity().Parent())) return;
  if (bot::DismissSteward(driver)) return;
  if (std::ranges::any_of(kOnwardButtons, [&driver](const char* name) { return driver.TryTap(name); })) return;
  const Phase phase = bot::CurrentPhase();
  if (phase == Phase::Day) HeadForTheNight(driver);
  if (phase == Phase::Night && Time::Scale() > 0) FellEnemies();
  // What has no button goes with a tap beside it.
  if (phase == Phase::None) driver.GetHands().Tap(Screen::Size() * Vec2(0.02F, 0.5F));
}

std::string DescribeScreen() {
  std::string text = fmt::format("in {} ({}, at speed {}), with only", Scenes::ActiveName(),
                                 bot::NameOf(bot::CurrentPhase()), Time::Scale());
  for (const Control* control : Sight::ReachableControls()) text += "\n  " + control->GetEntity().Path();
  for (const Text* words : Sight::Texts())
    text += fmt::format("\n  {} says {}", words->GetEntity().Path(), words->GetText());
  return text;
}

}  // namespace

void GetOn(HeadlessGame& game) {
  bot::Driver driver(game);
  const Phase from = bot::CurrentPhase();
  for (int stride = 0; stride < kMostStrides; ++stride) {
    // The frame comes first, so that the check sees what the tap of the stride before has led to.
    game.Frame(kStride);
    if (HasGotOn(from)) return;
    Act(driver);
  }
  throw bot::Stuck("there is no way on " + DescribeScreen());
}

void FellEnemies() {
  for (Enemy* enemy : World::FindAll<Enemy>()) Fell(enemy->Get<HealthSystem>());
}

void FellTownHall() { Fell(LevelManager::Instance().SpawnedTownHall()->GetHealthSystem()); }

}  // namespace bk
