#pragma once

#include <array>
#include <bit>
#include <vector>

#include "engine/physics/collider.h"

namespace bk {

/// The live colliders' bounds, in one packed list for each layer. Nearly all of a battle moves every frame and a query
/// wants few layers, so a list that costs nothing to update beats a tree or a grid at the sizes that levels have.
class ColliderIndex {
 public:
  /// Adds it, or takes note of its present bounds and layer.
  void Update(Collider& collider);
  void Remove(Collider& collider);

  /// Whether `test` holds for any collider whose bounds meet the area. The doomed are left out.
  template <class Test>
  bool AnyNear(const Rect& area, LayerMask layers, Test test) const {
    for (std::uint32_t bits = layers.bits; bits != 0; bits &= bits - 1) {
      for (const Entry& entry : _layers[std::countr_zero(bits)]) {
        // One comparison instead of four, whose outcomes the processor couldn't predict.
        const float gap = std::max(std::max(entry.bounds.min.x - area.max.x, area.min.x - entry.bounds.max.x),
                                   std::max(entry.bounds.min.y - area.max.y, area.min.y - entry.bounds.max.y));
        if (gap <= 0 && !entry.collider->IsDoomed() && test(*entry.collider)) return true;
      }
    }
    return false;
  }

  template <class Visit>
  void ForEachNear(const Rect& area, LayerMask layers, Visit visit) const {
    AnyNear(area, layers, [&visit](Collider& collider) {
      visit(collider);
      return false;
    });
  }

 private:
  struct Entry {
    Rect bounds;
    Collider* collider;
  };

  std::array<std::vector<Entry>, LayerMask::kCapacity> _layers;
};

}  // namespace bk
