/*
 * Gives a wall the look, health and extent of its level. The level picks the blueprint and the
 * wall's angle picks one of its two looks; the lists on the wall itself then adjust colliders,
 * click area and entrance.
 */
#include "combat/buildings/wall.h"

#include "combat/health/health_system.h"
#include "engine/content/register.h"
#include "engine/physics/colliders.h"

namespace bk {

REGISTER_TYPE(Wall)

std::vector<BuildingOption> Wall::GetBuildingOptions() const { return {_wallData->Levels().at(Level()).Option}; }

BuildingOption Wall::CurrentOption() const { return _wallData->Levels().at(LevelIndex()).Option; }

void Wall::ApplyLevel(int /*selectedBuildingOptionIndex*/) {
  const auto& blueprint = _wallData->Levels().at(LevelIndex());
  const auto& look = blueprint.WallAngle.at(_wallAngleIndex);
  SetSprite(look.Sprite);
  SetRubble(look.DestroyedBuildingPrefab);
  GetHealthSystem().SetBaseHealth(blueprint.BaseHealth);

  // An empty list leaves that part as it is. A filled one needs an entry for each level, or at()
  // throws.
  if (!_widths.empty()) SetWidth(_widths.at(LevelIndex()));
  if (!_buildingClickAreaColliders.empty()) _buildingClickAreaColliders.at(LevelIndex()).ApplyTo(ClickArea());
  ShowOnly(_wallEntranceHolders, LevelIndex());
}

void Wall::SetWidth(float width) {
  const auto widen = [width](Collider& collider) {
    // Only the width changes; the box keeps its height, and a collider that is not a box is left
    // alone.
    if (auto* box = As<BoxCollider>(&collider)) box->SetSize({width, box->Size().y});
  };
  widen(HitCollider());
  for (const auto& obstacle : ObstacleColliders()) widen(*obstacle);
}

}  // namespace bk
