#pragma once

#include <map>
#include <vector>

#include "level/waves/wave.h"

namespace bk {

/// One line of a level's wave table, such as `{W: 6 marcher every 2, E after 10: 3 runner + brute after 4}`.
class NightPlan {
 public:
  /// Checks the spawn circles against the rows of the `LevelLayout` that it is in.
  static NightPlan FromContent(const Node& node, Binder& binder);

  Wave MakeWave(const std::map<char, SubWaveSpawnPoint*>& spawnPoints) const;
  bool Sends(const EnemyUnitData& kind) const;
  /// Whether it has enemies that can't fly start from this circle.
  bool SendsWalkersFrom(char spawnCircle) const;

 private:
  struct Group {
    char spawnCircle = ' ';
    float startDelay = 0;
    std::vector<UnitBatch> batches;
  };

  std::vector<Group> _groups;
};

}  // namespace bk
