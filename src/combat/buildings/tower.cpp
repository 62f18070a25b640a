/*
 * Turns a tower's level and chosen branch into its numbers and look. ApplyLevel finds the
 * blueprint in TowerData, sets rubble and health, arms the shooter and then applies the matching
 * layout. Arm and ApplyLayout both use the shooter that OnCreate finds, so OnCreate has to run
 * before a level is applied.
 */
#include "combat/buildings/tower.h"

#include "combat/projectiles/projectile_shooter.h"
#include "engine/content/register.h"
#include "engine/physics/colliders.h"

namespace bk {

REGISTER_TYPE(Tower)

void Tower::OnCreate() {
  Building::OnCreate();
  _projectileShooter = FindInChildren<ProjectileShooter>();
}

std::vector<BuildingOption> Tower::GetBuildingOptions() const {
  // Asks about the next level. At level 0 or 1 a single option comes back; at level 2 the next one
  // is the branch level, so each branch is offered, in list order.
  if (Level() + 1 < TowerData::kBranchLevel) return {_towerData->Blueprint(Level() + 1, 0).Option};
  std::vector<BuildingOption> options;
  for (const auto& branch : _towerData->BuildingBlueprintsLevel3()) options.push_back(branch.Option);
  return options;
}

BuildingOption Tower::CurrentOption() const {
  // The latest choice is the branch once the tower is at the branch level; below that, Blueprint
  // ignores it. At least one choice must have been recorded.
  return _towerData->Blueprint(Level(), SelectedBuildOptionIndexes().back()).Option;
}

std::optional<float> Tower::GetUpgradeRange(int selectedBuildingOptionIndex) const {
  // The range after the upgrade, not the present one: a base radius of 4 with a multiplier of 1.5
  // gives 6.
  return _towerData->Blueprint(Level() + 1, selectedBuildingOptionIndex).BaseSearchRadius *
         _towerData->SearchRadiusMultiplier();
}

void Tower::ApplyLevel(int selectedBuildingOptionIndex) {
  const auto& blueprint = _towerData->Blueprint(Level(), selectedBuildingOptionIndex);
  SetRubble(blueprint.DestroyedBuildingPrefab);
  GetHealthSystem().SetBaseHealth(blueprint.BaseHealth);
  Arm(blueprint);

  // One index picks both the blueprint and the layout, so the tower needs a layout for each branch
  // in the data; at() throws if one is lacking.
  if (Level() >= TowerData::kBranchLevel) {
    ApplyLayout(_towerLayoutLevel3.at(selectedBuildingOptionIndex));
  } else {
    ApplyLayout(Level() == 1 ? _towerLayoutLevel1 : _towerLayoutLevel2);
  }
}

void Tower::Arm(const TowerData::BuildingBlueprint& blueprint) {
  ProjectileShooter& shooter = *_projectileShooter;
  // Read again at each level, so a multiplier changed in the data since the last build reaches the
  // shooter now.
  _towerData->ApplyMultipliersTo(shooter);
  shooter.SetProjectilePrefab(blueprint.ProjectilePrefab);
  shooter.SetShootSound(blueprint.ShootSound);
  shooter.SetBaseAttackInterval(blueprint.BaseAttackInterval);
  shooter.GetDamage().SetBaseDamage(blueprint.BaseDamage);
  shooter.GetDamage().SetTargetTypeDamageModifiers(blueprint.TargetTypeDamageModifiers);

  TargetFinder& finder = shooter.GetTargetFinder();
  finder.SetBaseSearchRadius(blueprint.BaseSearchRadius);
  finder.SetTargetLayerMask(blueprint.TargetLayerMask);
  finder.SetPriorityTargetTypes(blueprint.PriorityTargetTypes);
}

void Tower::ApplyLayout(const TowerLayout& layout) {
  SetSprite(layout.Sprite);
  // A collider that is not a polygon keeps its shape. The tower needs at least one obstacle
  // collider, as front() has no meaning on an empty list.
  for (Collider* collider : {&HitCollider(), ObstacleColliders().front().Get()}) {
    if (auto* polygon = As<PolygonCollider>(collider)) polygon->SetPath(layout.Footprint);
  }
  _projectileShooter->SetProjectileSpawnPoint(*layout.ProjectileSpawnPoint);
  PlaceHealthbar(layout.HealthbarPoint);

  // Hiding comes before showing, so two layouts that share one details entity still end with it
  // visible. At the first build there is nothing to hide.
  if (_shownDetails) _shownDetails->Hide();
  _shownDetails = layout.Details;
  _shownDetails->Show();
}

}  // namespace bk
