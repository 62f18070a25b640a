#pragma once

#include <optional>
#include <set>
#include <string>

namespace bk {

class BuildSpot;

namespace bot {

class Island;

struct Purchase {
  BuildSpot* spot;
  int option;
};

/// What to buy next with the money in hand, or none to keep it: enough defence for the coming night, then what pays
/// for itself in time, then a higher town hall, then more defence. `shunned` kinds and `skipped` spots are left out.
std::optional<Purchase> NextPurchase(const Island& island, const std::string& shunned,
                                     const std::set<const BuildSpot*>& skipped);

}  // namespace bot
}  // namespace bk
