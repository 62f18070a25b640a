#pragma once

namespace bk {

class LevelTestData;

/// How strong the units of one level are, by the player's progress and town upgrades.
struct LevelMultipliers {
  float enemyDifficulty = 1;
  float meleeTroops = 1;
  float rangedTroops = 1;
};

/// Clears what the last level left in the building data, applies the town upgrades to it, and gives the units' share.
LevelMultipliers SetUpLevelMultipliers(const LevelTestData& testData);

}  // namespace bk
