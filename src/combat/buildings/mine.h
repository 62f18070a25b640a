#pragma once

#include "combat/buildings/economy_building.h"
#include "combat/buildings/mine_data.h"

namespace bk {

/// Pays well at first and one less after every night, down to 1. Each build fills it again.
class Mine final : public EconomyBuilding {
 public:
  MineData& GetBuildingData() const override { return *_mineData; }
  std::vector<BuildingOption> GetBuildingOptions() const override;
  int SaveForLevelSession() const override { return Income(); }
  void LoadFromLevelSession(int income) override { SetYield(income); }

 private:
  void ApplyLevel(int selectedBuildingOptionIndex) override;
  BuildingOption CurrentOption() const override;
  void EndNight() override;
  void SetYield(int income);

  Ref<MineData> _mineData;

  AUTHORED(Mine, EconomyBuilding, _mineData)
};

}  // namespace bk
