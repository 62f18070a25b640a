#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace bk {

class Text;

/// The pieces that every building has, named once in the template that all kinds start from.
class BuildingParts final : public Component {
 public:
  /// Its object is hidden at night, with whatever else belongs to the day.
  Ref<Collider> ClickAreaCollider;
  /// What stands in the way of units.
  std::vector<Ref<Collider>> ObstacleColliders;
  Ref<Entity> BuildCostUI;
  Ref<Text> BuildCostText;
  Ref<Entity> DiedLastNightUI;

  AUTHORED(BuildingParts, Component, ClickAreaCollider, ObstacleColliders, BuildCostUI, BuildCostText, DiedLastNightUI)
};

}  // namespace bk
