/*
 * Declares the house, the plainest economy building: it adds no state that changes during play,
 * and reads the rest from its data.
 */
#pragma once

#include "combat/buildings/economy_building.h"
#include "combat/buildings/house_data.h"

namespace bk {

/// Pays the same after every night.
class House final : public EconomyBuilding {
 public:
  Entity& ExplosionSpawnPoint() const { return *_explosionSpawnPoint; }

  // The narrower return type still overrides the base, which asks for a BuildingData.
  HouseData& GetBuildingData() const override { return *_houseData; }
  std::vector<BuildingOption> GetBuildingOptions() const override;

 private:
  void ApplyLevel(int selectedBuildingOptionIndex) override;
  BuildingOption CurrentOption() const override;
  // Reached through Building, whose subscription to the won wave calls it virtually.
  void EndNight() override;

  Ref<HouseData> _houseData;
  Ref<Entity> _explosionSpawnPoint;

  AUTHORED(House, EconomyBuilding, _houseData, _explosionSpawnPoint)
};

}  // namespace bk
