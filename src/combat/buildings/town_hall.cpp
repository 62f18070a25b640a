/*
 * Runs the town hall: its shooter, its count of enemies close by and the upgrades that its options
 * grant. ApplyLevel sets the look and health of the new level, grants the chosen upgrade and only
 * then sets up the shooter, since the upgrade can change its range and damage. Other upgrades
 * reach outside the hall, to the building data, the spawned buildings or the hero.
 */
#include "combat/buildings/town_hall.h"

#include "combat/buildings/tower_data.h"
#include "combat/hero/player.h"
#include "combat/hero/weapon.h"
#include "combat/projectiles/projectile_shooter.h"
#include "core/state/game_manager.h"
#include "core/utilities/on_trigger_layer.h"
#include "core/utilities/scaling.h"
#include "engine/content/register.h"
#include "level/hud/level_manager_ui.h"
#include "level/level_manager.h"

namespace bk {

namespace {

// Applies to the hero's damage and health alike. The training is offered at levels 2 and 3, so it
// can be granted twice.
constexpr float kHeroTrainingMultiplier = 1.5F;
constexpr int kFirstBuildDiscount = 1;
/// Farther than any island is wide.
constexpr float kWatchfireRadius = 1000;
constexpr float kWatchfireDamageMultiplier = 2;
constexpr float kSturdierHealthMultiplier = 1.25F;
constexpr int kTowerLevel2Discount = 1;
constexpr int kTowerLevel3Discount = 4;

void MakeFirstBuildsCheaper() {
  for (const auto& data : GameManager::Instance().BuildingDataDB()) {
    data->ChangeBuildCostReductions(0, kFirstBuildDiscount);
  }
}

// Covers both the data of each building type and the health of the buildings already standing in
// the level.
void MakeBuildingsSturdier() {
  for (const auto& data : GameManager::Instance().BuildingDataDB()) ScaleHealth(*data, kSturdierHealthMultiplier);
  for (const auto& building : LevelManager::Instance().SpawnedBuildings()) {
    ScaleHealth(building->GetHealthSystem(), kSturdierHealthMultiplier);
  }
}

void MakeTowerUpgradesCheaper() {
  for (const auto& data : GameManager::Instance().BuildingDataDB()) {
    if (!As<TowerData>(data)) continue;
    // The index is one below the level reached: 1 is the upgrade to level 2, and 2 is the upgrade
    // to level 3.
    data->ChangeBuildCostReductions(1, kTowerLevel2Discount);
    data->ChangeBuildCostReductions(2, kTowerLevel3Discount);
  }
}

}  // namespace

REGISTER_TYPE(TownHall)

TargetFinder& TownHall::GetTargetFinder() const { return _projectileShooter->GetTargetFinder(); }

Damage& TownHall::GetDamage() const { return _projectileShooter->GetDamage(); }

void TownHall::OnCreate() {
  Building::OnCreate();
  _projectileShooter = FindInChildren<ProjectileShooter>();
  // Each entry adds one and each exit takes one away, so the count holds only while the two events
  // stay paired.
  _enemiesInProximityTriggerLayer->OnTriggerEntered.Subscribe(this, [this] { CountNearbyEnemies(+1); });
  _enemiesInProximityTriggerLayer->OnTriggerExited.Subscribe(this, [this] { CountNearbyEnemies(-1); });
}

void TownHall::CountNearbyEnemies(int change) {
  _enemiesInTownHallProximity += change;
  // The last exits come while the level is being torn down.
  if (auto* hud = LevelManagerUI::TryInstance()) hud->ShowEnemiesInTownHallProximity(_enemiesInTownHallProximity);
}

std::vector<BuildingOption> TownHall::GetBuildingOptions() const {
  // Entry 0 holds level 1, so Level() points at the next level's entry and LevelIndex() at the
  // current one. There must be a next level, or at() throws.
  return _townHallData->Levels().at(Level()).BuildingOptions;
}

BuildingOption TownHall::CurrentOption() const {
  // The latest choice belongs to the current level's list, so level and index have to be read
  // together.
  return _townHallData->Levels().at(LevelIndex()).BuildingOptions.at(SelectedBuildOptionIndexes().back());
}

// The order of each array must match the order of the options in that level's data, as the index
// is the only link between them. Option 2 at level 2 is the watchfire; option 1 at level 3 is
// sturdier buildings. An index of 3 or more makes at() throw.
TownHall::Upgrade TownHall::UpgradeOf(int level, int option) {
  constexpr std::array kLevel2{Upgrade::HeroTraining, Upgrade::CheaperFirstBuilds, Upgrade::Watchfire};
  constexpr std::array kLevel3{Upgrade::HeroTraining, Upgrade::SturdierBuildings, Upgrade::CheaperTowerUpgrades};
  if (level == 2) return kLevel2.at(option);
  if (level == 3) return kLevel3.at(option);
  // The first build gets here, so it grants nothing extra.
  return Upgrade::None;
}

std::optional<float> TownHall::GetUpgradeRange(int selectedBuildingOptionIndex) const {
  // True if the hall already has the watchfire or if this option would grant it. At level 1,
  // option 2 shows the watchfire radius, while option 0 shows level 2's base radius times the
  // multiplier.
  if (_hasWatchfire || UpgradeOf(Level() + 1, selectedBuildingOptionIndex) == Upgrade::Watchfire) {
    return kWatchfireRadius;
  }
  return _townHallData->Levels().at(Level()).BaseSearchRadius * _townHallData->SearchRadiusMultiplier();
}

void TownHall::ApplyLevel(int selectedBuildingOptionIndex) {
  const auto& blueprint = _townHallData->Levels().at(LevelIndex());
  SetSprite(blueprint.Sprite);
  SetRubble(blueprint.DestroyedBuildingPrefab);
  GetHealthSystem().SetBaseHealth(blueprint.BaseHealth);
  // Has to come before the shooter is set up: it may set _hasWatchfire, which the radius and
  // damage steps below read.
  Grant(UpgradeOf(Level(), selectedBuildingOptionIndex));

  _townHallData->ApplyMultipliersTo(*_projectileShooter);
  _projectileShooter->SetBaseAttackInterval(blueprint.BaseAttackInterval);
  // Needs one spawn point for each level, in level order.
  _projectileShooter->SetProjectileSpawnPoint(*_projectileSpawnPoints.at(LevelIndex()));
  GetTargetFinder().SetBaseSearchRadius(_hasWatchfire ? kWatchfireRadius : blueprint.BaseSearchRadius);
  // Runs at the level that grants the watchfire and at each later one, after ApplyMultipliersTo
  // has set the damage multiplier from the data.
  if (_hasWatchfire) ScaleDamage(GetDamage(), kWatchfireDamageMultiplier);
}

void TownHall::Grant(Upgrade upgrade) {
  switch (upgrade) {
    case Upgrade::None:
      break;
    case Upgrade::HeroTraining:
      HeroTrainingUpgrade();
      break;
    case Upgrade::CheaperFirstBuilds:
      MakeFirstBuildsCheaper();
      break;
    case Upgrade::Watchfire:
      // Only sets the flag; ApplyLevel does the rest. Nothing here clears it, so the watchfire
      // carries over to later levels.
      _hasWatchfire = true;
      break;
    case Upgrade::SturdierBuildings:
      MakeBuildingsSturdier();
      break;
    case Upgrade::CheaperTowerUpgrades:
      MakeTowerUpgradesCheaper();
      break;
  }
}

// Changes the hero who is in the level now, through the spawned weapons, so both must exist when
// the upgrade is granted.
void TownHall::HeroTrainingUpgrade() {
  const Player& hero = LevelManager::Instance().GetPlayer();
  ScaleDamage(hero.SpawnedRangedWeapon().GetDamage(), kHeroTrainingMultiplier);
  ScaleDamage(hero.SpawnedMeleeWeapon().GetDamage(), kHeroTrainingMultiplier);
  ScaleHealth(hero.GetHealthSystem(), kHeroTrainingMultiplier);
}

}  // namespace bk
