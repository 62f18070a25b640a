#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "level/layout/decor_scatter.h"

namespace bk {

/// Strews trees and rocks over the town's tile map, around the part where the buildings stand.
class TownScenery final : public Component {
  void OnCreate() override;

  Vec2 _clearingCenter{0};
  Vec2 _clearingSize{0};
  std::vector<ScatterRule> _scatter;

  AUTHORED(TownScenery, Component, _clearingCenter, _clearingSize, _scatter)
};

}  // namespace bk
