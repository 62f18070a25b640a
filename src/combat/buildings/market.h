#pragma once

#include <array>

#include "combat/buildings/box_shape.h"
#include "combat/buildings/economy_building.h"
#include "combat/buildings/market_data.h"

namespace bk {

/// Pays one more, and grows, with each night that it survives. A fall sets it back to its level's start.
class Market final : public EconomyBuilding {
 public:
  MarketData& GetBuildingData() const override { return *_marketData; }
  std::vector<BuildingOption> GetBuildingOptions() const override;
  int SaveForLevelSession() const override { return Income(); }
  void LoadFromLevelSession(int income) override;

 private:
  void ApplyLevel(int selectedBuildingOptionIndex) override;
  BuildingOption CurrentOption() const override;
  void Fall() override;
  void EndNight() override;
  const MarketData::BuildingBlueprint& Blueprint() const;
  void ShowLookOf(int income);
  void FitCollidersToIncome();

  Ref<MarketData> _marketData;
  /// Each for a small, a middling and a large market.
  std::array<BoxShape, 3> _obstacleAndHitColliders;
  std::array<BoxShape, 3> _buildingClickAreaColliders;
  std::vector<Ref<Entity>> _sizeDetails;

  AUTHORED(Market, EconomyBuilding, _marketData, _obstacleAndHitColliders, _buildingClickAreaColliders, _sizeDetails)
};

}  // namespace bk
