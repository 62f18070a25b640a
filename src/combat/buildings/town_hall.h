#pragma once

#include "combat/buildings/building.h"
#include "combat/buildings/town_hall_data.h"

namespace bk {

class Damage;
class OnTriggerLayer;
class ProjectileShooter;
class TargetFinder;

/// What the enemies march on. It shoots, warns of enemies close by, and each upgrade is a choice that changes the
/// whole level.
class TownHall final : public Building {
 public:
  ProjectileShooter& GetProjectileShooter() const { return *_projectileShooter; }
  TargetFinder& GetTargetFinder() const;
  Damage& GetDamage() const;

  TownHallData& GetBuildingData() const override { return *_townHallData; }
  std::vector<BuildingOption> GetBuildingOptions() const override;
  std::optional<float> GetUpgradeRange(int selectedBuildingOptionIndex) const override;

 private:
  /// What an option does, beyond raising the level.
  enum class Upgrade { None, HeroTraining, CheaperFirstBuilds, Watchfire, SturdierBuildings, CheaperTowerUpgrades };

  static Upgrade UpgradeOf(int level, int option);
  static void HeroTrainingUpgrade();

  void OnCreate() override;
  void ApplyLevel(int selectedBuildingOptionIndex) override;
  BuildingOption CurrentOption() const override;
  void Grant(Upgrade upgrade);
  void CountNearbyEnemies(int change);

  Ref<TownHallData> _townHallData;
  Ref<OnTriggerLayer> _enemiesInProximityTriggerLayer;
  /// By level: the beacon that it shoots from.
  std::vector<Ref<Entity>> _projectileSpawnPoints;

  Ref<ProjectileShooter> _projectileShooter;
  int _enemiesInTownHallProximity = 0;
  bool _hasWatchfire = false;

  AUTHORED(TownHall, Building, _townHallData, _enemiesInProximityTriggerLayer, _projectileSpawnPoints)
};

}  // namespace bk
