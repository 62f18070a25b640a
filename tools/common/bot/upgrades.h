#pragma once

namespace bk::bot {

class Driver;

/// From the map and back to it: spends the coins on training and on the town, the best bargain first.
void BuyUpgrades(Driver& driver);

}  // namespace bk::bot
