#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"

namespace bk {

class BuildSpot;
class Entity;

namespace bot {

class Driver;

/// Waits for the day or the end of the level, taking a perk if one is on offer.
void AwaitMorning(Driver& driver);
/// Builds, then posts the troops and the hero. It never builds the `shunned` kind, as named under data/buildings.
void SpendDay(Driver& driver, const std::string& shunned = "");
void StartNight(Driver& driver);

/// Buys through the building menu. False if the spot can't be got at.
bool Buy(Driver& driver, BuildSpot& spot, int option);
/// Selects the hero or a troop's group, and then sends it to open ground near the chosen place.
void Post(Driver& driver, Entity& unit, const std::function<Vec2()>& choosePlace);

}  // namespace bot
}  // namespace bk
