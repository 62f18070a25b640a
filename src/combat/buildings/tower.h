#pragma once

#include "combat/buildings/building.h"
#include "combat/buildings/tower_data.h"

namespace bk {

class ProjectileShooter;

/// Shoots at night, with the numbers and the look of its level or branch.
class Tower final : public Building {
 public:
  struct TowerLayout {
    Picture Sprite;
    /// The polygon that its hit collider and first obstacle collider take.
    std::vector<Vec2> Footprint;
    Ref<Entity> ProjectileSpawnPoint;
    Vec2 HealthbarPoint{0};
    /// Holds the shadow and the night lights of this look.
    Ref<Entity> Details;

    AUTHORED_RECORD(TowerLayout, Sprite, Footprint, ProjectileSpawnPoint, HealthbarPoint, Details)
  };

  ProjectileShooter& GetProjectileShooter() const { return *_projectileShooter; }

  TowerData& GetBuildingData() const override { return *_towerData; }
  std::vector<BuildingOption> GetBuildingOptions() const override;
  std::optional<float> GetUpgradeRange(int selectedBuildingOptionIndex) const override;

 private:
  void OnCreate() override;
  void ApplyLevel(int selectedBuildingOptionIndex) override;
  BuildingOption CurrentOption() const override;
  void Arm(const TowerData::BuildingBlueprint& blueprint);
  void ApplyLayout(const TowerLayout& layout);

  Ref<TowerData> _towerData;
  TowerLayout _towerLayoutLevel1;
  TowerLayout _towerLayoutLevel2;
  /// In the order of the data's branches.
  std::vector<TowerLayout> _towerLayoutLevel3;

  Ref<ProjectileShooter> _projectileShooter;
  Ref<Entity> _shownDetails;

  AUTHORED(Tower, Building, _towerData, _towerLayoutLevel1, _towerLayoutLevel2, _towerLayoutLevel3)
};

}  // namespace bk
