#pragma once

#include <vector>

#include "core/state/game_data.h"
#include "engine/render/picture.h"

namespace bk {

class GearInstance;

/// What a gear item adds to one of the hero's stats, tier by tier.
class GearStatData final : public GameData {
 public:
  const Picture& StatIcon() const { return _statIcon; }
  const std::vector<int>& TierBaseStats() const { return _tierBaseStats; }
  float GetCurrentTierBaseStat(const GearInstance& gear) const;

 private:
  Picture _statIcon;
  std::vector<int> _tierBaseStats;

  AUTHORED(GearStatData, GameData, _statIcon, _tierBaseStats)
};

}  // namespace bk
