/*
 * Keeps the bounds of each layer's colliders in blocks of 32, in step with a list of the colliders
 * themselves. Slot 40 is entry 8 of block 1. Each collider remembers its layer and slot, so it is
 * updated or removed without a search.
 */
#include "engine/physics/collider_index.h"

#include <utility>

namespace bk {

void ColliderIndex::Update(Collider& collider) {
  Layer& layer = _layers[collider.Layer()];
  if (collider._indexedLayer != collider.Layer()) {
    // This has to come before the new layer and slot are written, because it finds the old entry
    // by them.
    Remove(collider);
    collider._indexedLayer = collider.Layer();
    collider._indexedAt = layer.colliders.size();
    if (layer.colliders.size() % Block::kSize == 0) layer.blocks.emplace_back();
    layer.colliders.push_back(&collider);
  }
  layer.SetBounds(collider._indexedAt, collider.Bounds());
}

void ColliderIndex::Remove(Collider& collider) {
  if (collider._indexedLayer < 0) return;
  Layer& layer = _layers[std::exchange(collider._indexedLayer, -1)];
  Collider* last = layer.colliders.back();
  // The last collider fills the gap, so that the slots stay without holes. Its bounds are read
  // before its block can be dropped below.
  layer.SetBounds(collider._indexedAt, layer.BoundsAt(last->_indexedAt));
  layer.colliders[collider._indexedAt] = last;
  last->_indexedAt = collider._indexedAt;
  layer.colliders.pop_back();
  // Going from 33 colliders to 32 leaves the second block empty.
  if (layer.colliders.size() % Block::kSize == 0) layer.blocks.pop_back();
}

std::uint32_t ColliderIndex::Block::Meeting(const Rect& area) const {
  // A table, because not every processor can shift each lane by its own amount.
  static constexpr auto kBits = [] {
    std::array<std::uint32_t, kSize> bits{};
    for (std::size_t i = 0; i < kSize; ++i) bits[i] = 1U << i;
    return bits;
  }();
  const auto allIf = [](bool holds) { return holds ? ~0U : 0U; };
  std::uint32_t hits = 0;
  for (std::size_t i = 0; i < kSize; ++i) {
    // Bounds that merely touch count as meeting. Entries past the end of the list may hit too, and
    // `AnyNear` stops at the first of those.
    hits |= kBits[i] & allIf(left[i] <= area.max.x) & allIf(right[i] >= area.min.x) & allIf(bottom[i] <= area.max.y) &
            allIf(top[i] >= area.min.y);
  }
  return hits;
}

void ColliderIndex::Layer::SetBounds(std::size_t slot, const Rect& bounds) {
  Block& block = blocks[slot / Block::kSize];
  const std::size_t i = slot % Block::kSize;
  block.left[i] = bounds.min.x;
  block.bottom[i] = bounds.min.y;
  block.right[i] = bounds.max.x;
  block.top[i] = bounds.max.y;
}

Rect ColliderIndex::Layer::BoundsAt(std::size_t slot) const {
  const Block& block = blocks[slot / Block::kSize];
  const std::size_t i = slot % Block::kSize;
  return {{block.left[i], block.bottom[i]}, {block.right[i], block.top[i]}};
}

}  // namespace bk
