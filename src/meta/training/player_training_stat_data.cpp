/*
 * Keeps one stat's level within its table of values, and answers what the next level costs and
 * whether the coins cover it.
 */
#include "meta/training/player_training_stat_data.h"

#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(PlayerTrainingStatData)

void PlayerTrainingStatData::SetLevel(int level) {
  // With ten entries, 0 becomes 1 and 12 becomes 10; an empty table still gives 1.
  _level = std::max(1, std::min(level, GetMaxLevel()));
  OnLevelChanged.Raise();
}

int PlayerTrainingStatData::GetMaxLevel() const { return CountOf(_statsDB); }

float PlayerTrainingStatData::GetStatAtLevel(int level) const { return EntryForLevel(_statsDB, level); }

int PlayerTrainingStatData::GetUpgradePrice() const {
  return EntryForLevel(GameManager::Instance().PlayerTrainingUpgradePrices(), _level);
}

bool PlayerTrainingStatData::CanUpgrade() const {
  return !IsMaxLevel() && GameManager::Instance().Coins().Amount() >= GetUpgradePrice();
}

}  // namespace bk
