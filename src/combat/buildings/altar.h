#pragma once

#include "combat/buildings/altar_data.h"
#include "combat/buildings/building.h"

namespace bk {

class SubWaveSpawnPoint;

/// Trades risk for money: each level adds enemies to the coming night, and pays when that night is won.
class Altar final : public Building {
 public:
  /// From the purchase until its night is won.
  bool SpawnEnemies() const { return _selectedBlueprint != nullptr; }

  AltarData& GetBuildingData() const override { return *_altarData; }
  std::vector<BuildingOption> GetBuildingOptions() const override;
  int SaveForLevelSession() const override { return SpawnEnemies() ? 1 : 0; }
  void LoadFromLevelSession(int armed) override;

 private:
  void ApplyLevel(int selectedBuildingOptionIndex) override;
  BuildingOption CurrentOption() const override;
  void StartNight() override;
  void EndNight() override;
  void SetupSpawnEnemies(int selectedBuildingOptionIndex);
  /// None disarms it.
  void Select(const AltarData::BuildingBlueprint* blueprint);

  Ref<AltarData> _altarData;
  Ref<SubWaveSpawnPoint> _subWaveSpawnPoint;
  /// The glow and the sparks of a waiting summons.
  Ref<Entity> _activatedDetails;

  const AltarData::BuildingBlueprint* _selectedBlueprint = nullptr;

  AUTHORED(Altar, Building, _altarData, _subWaveSpawnPoint, _activatedDetails)
};

}  // namespace bk
