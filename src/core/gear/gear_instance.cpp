/*
 * Keeps an item's tier between 1 and the number of tiers the game manager lists, and checks the
 * player's shards against the price of the next one.
 */
#include "core/gear/gear_instance.h"

#include "core/state/game_manager.h"
#include "core/utilities/lists.h"

namespace bk {
namespace {

int HighestTier() { return CountOf(GameManager::Instance().TierDatas()); }

}  // namespace

GearInstance::GearInstance(GearData& gearData, int tier) : _gearData(gearData) { SetCurrentTier(tier); }

void GearInstance::SetCurrentTier(int tier) {
  // With five tiers, 0 becomes 1 and 9 becomes 5. The tier list must not be empty, as clamp needs
  // an upper bound of at least 1.
  _currentTier = std::clamp(tier, 1, HighestTier());
  OnTierChanged.Raise();
}

const TierData& GearInstance::GetTierData() const { return GameManager::Instance().GetTierData(_currentTier); }

bool GearInstance::CanAscend() const {
  const int shards = GameManager::Instance().GetCurrencyData(CurrencyType::Dismantle).Amount();
  return _currentTier < HighestTier() && shards >= GetTierData().UpgradePrice();
}

}  // namespace bk
