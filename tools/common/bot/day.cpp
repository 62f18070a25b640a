/*
 * Plays the daytime of a level through taps and drags. SpendDay buys what NextPurchase suggests
 * until it has nothing more, then posts the defenders, or hands a tutorial level to its own
 * routine. StartNight begins the wave, and AwaitMorning deals with what comes up until it is day
 * or the game is over. Buy and Post both aim with TapThing and then check the menu or the
 * selection, since a tap may land on something else.
 */
#include "common/bot/day.h"

#include <fmt/format.h>

#include "combat/hero/player.h"
#include "combat/troops/player_unit.h"
#include "combat/troops/player_unit_spawner.h"
#include "common/bot/driver.h"
#include "common/bot/island.h"
#include "common/bot/phase.h"
#include "common/bot/town_plan.h"
#include "common/bot/tutorial.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "level/building/build_spot.h"
#include "level/building/building_menu_ui.h"
#include "level/hud/level_manager_ui.h"
#include "level/level_manager.h"

namespace bk::bot {
namespace {

constexpr double kGlideSeconds = 0.4;

LayerMask UnitAreas() { return LayerMask::Named("SelectPlayerUnitGroup"); }
LayerMask BuildingAreas() { return LayerMask::Named("BuildingClickArea"); }

/// Taps it where nothing else would take the tap.
bool TapThing(Driver& driver, Entity& thing) {
  driver.LookAt(thing.Position());
  std::vector<Vec2> places;
  for (const Collider* area : thing.FindAllInChildren<Collider>(Hidden::Skip)) {
    if ((UnitAreas() | BuildingAreas()).Contains(area->Layer())) {
      std::ranges::copy(PointsOver(area->Bounds()), back_inserter(places));
    }
  }
  // Only points where the thing itself would be hit remain. Units are asked first and buildings
  // only where no unit is, so a troop in front of a building rules that point out for the
  // building.
  std::erase_if(places, [&thing](Vec2 place) {
    const Collider* hit = Physics::OverlapPoint(place, UnitAreas());
    if (!hit) hit = Physics::OverlapPoint(place, BuildingAreas());
    return !hit || !hit->GetEntity().IsWithin(thing);
  });
  return driver.TapWorld(places);
}

BuildingMenuUI& Menu() { return LevelManagerUI::Instance().BuildingMenu(); }

/// Troops jostle, so a tap that was meant for one may open the menu of the building behind.
void CloseMenu(Driver& driver) {
  // A drag closes it only where the finger is clear of it.
  for (const float pixels : {60.0F, -60.0F}) {
    // The second drag, the opposite way, is made only if the first left the menu open.
    if (Menu().IsLive()) driver.DragView({0, pixels});
  }
}

/// Each group goes to the front that is worst off so far, and the hero to the one that is attacked first.
void PostDefenders(Driver& driver) {
  std::vector<Threat> threats = Island().Threats();
  std::erase_if(threats, [](const Threat& threat) { return threat.weight == 0; });
  const Vec2 firstFront = std::ranges::min(threats, {}, &Threat::setsOutAfter).front;
  for (const PlayerUnitSpawner* group : World::FindAll<PlayerUnitSpawner>()) {
    if (group->PlayerUnits().empty()) continue;
    PlayerUnit& troop = *group->PlayerUnits().front();
    const bool shoots = troop.Get<TargetType>().Has(TargetType::Type::Ranged);
    // For troops that can't shoot, a flying threat counts as nothing.
    Threat& worst = *std::ranges::max_element(
        threats, {}, [shoots](const Threat& threat) { return threat.flies && !shoots ? 0 : threat.weight; });
    // Halving spreads the groups out: with weights 8 and 5, the first group takes the 8 and leaves
    // 4, the second takes the 5, and the third returns to the 4.
    worst.weight /= 2;
    // Flyers are awaited on firm ground, and those who shoot stand behind those who don't.
    const auto front = std::ranges::find(worst.route, worst.front);
    // The step back is cut short at the route's end: with five points and the front at index 3, 5
    // - 3 - 1 leaves room for one step, not two.
    const auto stepsBack = std::min<std::ptrdiff_t>(shoots ? 2 : 0, worst.route.end() - front - 1);
    Post(driver, troop.GetEntity(), [&] { return front[stepsBack]; });
  }
  Post(driver, LevelManager::Instance().GetPlayer().GetEntity(), [&] { return firstFront; });
}

}  // namespace

void AwaitMorning(Driver& driver) {
  // The condition does the tapping too, so each time it is asked it can deal with whatever is
  // showing. A card is tapped only when the redraw can't be.
  driver.Await("the day", [&driver] {
    if (CurrentPhase() != Phase::Over) driver.TryTap("RankedStandings/Continue");
    if (CurrentPhase() == Phase::Draw && !driver.TryTap("EpicRedraw")) driver.TryTap("Cards/perk-card");
    return CurrentPhase() == Phase::Day || CurrentPhase() == Phase::Over;
  });
}

void SpendDay(Driver& driver, const std::string& shunned) {
  if (LevelManager::Instance().IsTutorial()) return FollowTutorialDay(driver);
  const Island island;
  std::set<const BuildSpot*> outOfReach;
  while (const auto purchase = NextPurchase(island, shunned, outOfReach)) {
    // A spot whose purchase fails is remembered, and NextPurchase is told of it in every later
    // round.
    if (!Buy(driver, *purchase->spot, purchase->option)) outOfReach.insert(purchase->spot);
  }
  driver.Pause(kGlideSeconds);
  PostDefenders(driver);
}

void StartNight(Driver& driver) { driver.Tap(LevelManagerUI::Instance().StartWaveButton()); }

// False means that the spot's own menu didn't open, and nothing was bought. A menu that stays open
// after the purchase throws Stuck instead.
bool Buy(Driver& driver, BuildSpot& spot, int option) {
  if (!TapThing(driver, spot.GetEntity())) return false;
  driver.Pause(kGlideSeconds);
  // The tap may have opened another spot's menu, and buying there would spend on the wrong
  // building.
  if (!Menu().IsLive() || Menu().GetBuildSpot() != &spot) {
    CloseMenu(driver);
    return false;
  }
  // Options count from zero and slots from one, so option 2 taps "Slot3". Option 0 taps no slot.
  if (option > 0) driver.Tap(fmt::format("Slot{}", option + 1));
  driver.Tap("Buy");
  if (Menu().IsLive()) throw Stuck("the menu doesn't sell " + spot.GetEntity().Path());
  return true;
}

void Post(Driver& driver, Entity& unit, const std::function<Vec2()>& choosePlace) {
  const auto isSelected = [] { return LevelManager::Instance().CurrentSelectedUnit() != nullptr; };
  // A first tap may miss a moving troop, so there is a second try. If that selects nothing either,
  // the unit stays where it is.
  for (int tries = 0; tries < 2 && !isSelected(); ++tries) {
    TapThing(driver, unit);
    CloseMenu(driver);
  }
  if (!isSelected()) return;
  const Vec2 place = choosePlace();
  driver.LookAt(place);
  // Points close to the place are listed before those of the wider square.
  std::vector<Vec2> places = PointsOver(Rect::Around(place, Vec2(2)));
  std::ranges::copy(PointsOver(Rect::Around(place, Vec2(4))), back_inserter(places));
  std::erase_if(places, [place](Vec2 point) {
    const LayerMask obstacles = LayerMask::Named("Obstacle");
    // A point is also dropped when an obstacle lies between it and the place, as it would be on
    // the wrong side of it.
    return Physics::OverlapPoint(point, UnitAreas() | BuildingAreas() | obstacles) ||
           Physics::LineCast(place, point, obstacles);
  });
  if (!driver.TapWorld(places)) TapThing(driver, unit);
  CloseMenu(driver);
}

}  // namespace bk::bot
