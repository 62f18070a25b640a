#pragma once

#include <array>

#include "engine/scene/layers.h"

namespace bk {

class Node;

/// Which layers are solid to each other.
class CollisionTable {
 public:
  /// From a map of a layer's name to the layers that it collides with. Each pair holds both ways.
  explicit CollisionTable(const Node& pairs);

  LayerMask SolidTo(int layer) const { return _solidTo[layer]; }

 private:
  std::array<LayerMask, LayerMask::kCapacity> _solidTo;
};

}  // namespace bk
