#pragma once

#include <string>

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

}  // namespace bot
}  // namespace bk
