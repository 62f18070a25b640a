#pragma once

namespace bk::bot {

class Driver;

// Both start and end on the map.

/// With every key, and with amber the best kind that is on sale.
void OpenChests(Driver& driver);
/// Equips the highest tier for each slot, dismantles the rest, and ascends the lowest for as long as the shards last.
void SortOutGear(Driver& driver);

}  // namespace bk::bot
