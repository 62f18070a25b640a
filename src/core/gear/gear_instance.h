#pragma once

#include <memory>
#include <vector>

#include "core/gear/gear_data.h"
#include "core/gear/tier_data.h"
#include "engine/base/event.h"

namespace bk {

/// One item of gear at its tier. In content: {gearData: gear/sword, currentTier: 2}.
class GearInstance {
 public:
  GearInstance() = default;
  /// The tier is brought into range, here and when it is set.
  GearInstance(GearData& gearData, int tier);

  GearData& GetGearData() const { return *_gearData; }
  int CurrentTier() const { return _currentTier; }
  void SetCurrentTier(int tier);
  const TierData& GetTierData() const;
  /// What it adds to its stat at its tier.
  float BaseStat() const { return _gearData->GetGearStatData().GetCurrentTierBaseStat(*this); }
  /// There is a higher tier, and the player has the shards for it.
  bool CanAscend() const;

  Event<> OnTierChanged;

 private:
  Ref<GearData> _gearData;
  int _currentTier = 1;

  AUTHORED_RECORD(GearInstance, _gearData, _currentTier)
};

/// Owned items are shared: a screen may still show one that has just been dismantled.
using GearList = std::vector<std::shared_ptr<GearInstance>>;

}  // namespace bk
