/*
 * Plays the guided parts of the game by doing whatever is pointed at on screen. Both loops run as
 * conditions of the driver's Await that also act: each check makes at most one response and tells
 * whether the guidance is over. No progress is kept between checks, so what is on screen alone
 * decides the next move.
 */
#include "common/bot/tutorial.h"

#include "combat/troops/player_unit.h"
#include "common/bot/day.h"
#include "common/bot/driver.h"
#include "common/bot/island.h"
#include "common/sight.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "level/building/build_spot.h"
#include "meta/tutorial/arrow_hint_ui.h"
#include "meta/tutorial/main_menu_tutorial_canvas_ui.h"

namespace bk::bot {
namespace {

/// The steward takes a moment to speak up.
constexpr double kCueSeconds = 1;

}  // namespace

bool FollowHint(Driver& driver) {
  if (const Entity* arrow = Sight::Find("TutorialHints/Arrow")) {
    const auto gap = [arrow](const BuildSpot* spot) { return Distance(spot->Position(), arrow->Parent()->Position()); };
    // Nearness to the arrow's parent picks the spot, so the world must hold at least one build
    // spot.
    return Buy(driver, *std::ranges::min(World::FindAll<BuildSpot>(), {}, gap), 0);
  }
  if (!Sight::Find("SelectSoldiersHint") && !Sight::Find("PlaceSoldiersHint")) return false;
  // With no ring it is the hero who has been selected, and he may as well stay near the hall.
  const auto placeOnRing = [] {
    const Entity* ring = Sight::Find("PlaceSoldiersHint");
    return ring ? ring->Position() : TownHallPosition() - 3.0F;
  };
  // The place goes in as a function, so the ring is looked up when Post asks for it and not
  // before.
  Post(driver, World::FindFirst<PlayerUnit>()->GetEntity(), placeOnRing);
  return true;
}

bool DismissSteward(Driver& driver) {
  const Entity* speech = Sight::Find("Tutorial/Speech");
  return speech && driver.TryTap(speech->Parent());
}

void FollowTutorialDay(Driver& driver) {
  driver.Await("the steward to offer the night", [&driver] {
    driver.Pause(kCueSeconds);
    // The order matters: a hint is followed only when no speech was tapped away, and the night's
    // button counts only when neither had anything to do.
    return !DismissSteward(driver) && !FollowHint(driver) && Sight::Find("StartWave");
  });
}

void FollowMenuTutorial(Driver& driver) {
  driver.Await("the end of the menu's tutorial", [&driver] {
    if (const auto* arrow = World::FindFirst<ArrowHintUI>()) {
      driver.TryTap(arrow->GetEntity().Parent());
    } else if (!driver.TryTap("GoButton") && Sight::Find("chest-screen")) {
      // A tenth of the way across the screen, so (128, 72) on one of 1280 by 720.
      driver.GetHands().Tap(Screen::Size() * 0.1F);
    }
    return !MainMenuTutorialCanvasUI::Instance().IsTutorial();
  });
}

}  // namespace bk::bot
