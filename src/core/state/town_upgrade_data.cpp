/*
 * Turns an upgrade's current level into its price and bonus by looking up the tables held by
 * GameManager, which must exist before these are called. Setting a level neither checks the range
 * nor takes coins; that is left to the caller.
 */
#include "core/state/town_upgrade_data.h"

#include <numeric>

#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(TownUpgradeData)

std::string TownUpgradeData::DisplayName() const { return MyUtilities::GetLocalizedStringSafe(_nameLocalizedString); }

std::string TownUpgradeData::DisplayDescription() const {
  return MyUtilities::GetLocalizedStringSafe(_descriptionLocalizedString);
}

void TownUpgradeData::SetCurrentLevel(int level) {
  _currentLevel = level;
  // Raised after the level is stored, so listeners read the new one, and even if the level is
  // unchanged.
  OnLevelChanged.Raise();
}

int TownUpgradeData::GetMaxLevel() const { return CountOf(GameManager::Instance().TownUpgradePrices()); }

int TownUpgradeData::GetUpgradePrice() const {
  return EntryForLevel(GameManager::Instance().TownUpgradePrices(), _currentLevel);
}

bool TownUpgradeData::CanUpgrade() const {
  return !IsMaxLevel() && GameManager::Instance().Coins().Amount() >= GetUpgradePrice();
}

float TownUpgradeData::GetPctIncrease(int level) const {
  return EntryForLevel(GameManager::Instance().TownUpgradePctDB(), level) * static_cast<float>(_pctMultiplier);
}

float TownUpgradeData::GetTotalPct(int level) const {
  const std::vector<float>& steps = GameManager::Instance().TownUpgradePctDB();
  // Level 1 has taken no step yet. With steps 5, 10 and 15 and a multiplier of 2, level 3 gives (5
  // + 10) * 2 = 30. The clamp keeps the sum inside the table.
  const int taken = std::clamp(level - 1, 0, CountOf(steps));
  return std::accumulate(steps.begin(), steps.begin() + taken, 0.0F) * static_cast<float>(_pctMultiplier);
}

float TownUpgradeData::GetTotalPctToMultiplier(int level) const {
  return MyUtilities::ConvertPctToMultiplier(GetTotalPct(level));
}

}  // namespace bk
