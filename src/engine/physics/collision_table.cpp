/*
 * Turns the named pairs into one mask of layers for each layer.
 */
#include "engine/physics/collision_table.h"

#include "engine/content/codec.h"

namespace bk {

CollisionTable::CollisionTable(const Node& pairs) {
  for (const auto& [name, others] : pairs.Entries()) {
    const int layer = detail::ReadLayer(name);
    for (const Node& otherName : others.Items()) {
      const int other = detail::ReadLayer(otherName);
      // Bits are only ever added, so a pair that is listed from both sides does no harm.
      _solidTo[layer] = _solidTo[layer] | LayerMask::Only(other);
      _solidTo[other] = _solidTo[other] | LayerMask::Only(layer);
    }
  }
}

}  // namespace bk
