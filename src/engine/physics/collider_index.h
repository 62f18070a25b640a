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
      const Layer& layer = _layers[std::countr_zero(bits)];
      for (std::size_t block = 0; block < layer.blocks.size(); ++block) {
        for (std::uint32_t hits = layer.blocks[block].Meeting(area); hits != 0; hits &= hits - 1) {
          const std::size_t slot = block * Block::kSize + std::countr_zero(hits);
          if (slot >= layer.colliders.size()) break;
          if (!layer.colliders[slot]->IsDoomed() && test(*layer.colliders[slot])) return true;
        }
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
  /// Bounds laid out so that the compiler tests several at once, without a branch.
  struct Block {
    static constexpr std::size_t kSize = 32;

    /// One bit for each entry, used or not.
    std::uint32_t Meeting(const Rect& area) const;

    std::array<float, kSize> left, bottom, right, top;
  };
  struct Layer {
    void SetBounds(std::size_t slot, const Rect& bounds);
    Rect BoundsAt(std::size_t slot) const;

    std::vector<Block> blocks;
    std::vector<Collider*> colliders;
  };

  std::array<Layer, LayerMask::kCapacity> _layers;
};

}  // namespace bk
