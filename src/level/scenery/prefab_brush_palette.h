#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/content/template.h"

namespace bk {

class RandomStream;

/// Things of a kind, such as a land's trees, for a level to be painted with. List one twice to see more of it.
class PrefabBrushPalette final : public Asset {
 public:
  const std::vector<Template<>>& Prefabs() const { return _prefabs; }
  /// Spawns any one of them, a little larger or smaller.
  Entity& Paint(Entity& parent, Vec2 position, RandomStream& random) const;

 private:
  std::vector<Template<>> _prefabs;
  /// The least and the most.
  Vec2 _scale{1};

  AUTHORED(PrefabBrushPalette, Asset, _prefabs, _scale)
};

}  // namespace bk
