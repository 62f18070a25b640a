#include "engine/physics/collider_index.h"

namespace bk {

void ColliderIndex::Update(Collider& collider) {
  std::vector<Entry>& entries = _layers[collider.Layer()];
  if (collider._indexedLayer != collider.Layer()) {
    Remove(collider);
    collider._indexedLayer = collider.Layer();
    collider._indexedAt = entries.size();
    entries.emplace_back();
  }
  entries[collider._indexedAt] = {collider.Bounds(), &collider};
}

void ColliderIndex::Remove(Collider& collider) {
  if (collider._indexedLayer < 0) return;
  std::vector<Entry>& entries = _layers[std::exchange(collider._indexedLayer, -1)];
  entries.back().collider->_indexedAt = collider._indexedAt;
  entries[collider._indexedAt] = entries.back();
  entries.pop_back();
}

}  // namespace bk
