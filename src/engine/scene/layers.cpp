/*
 * Looks layer names up in the service's list and turns them into masks.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "platform/log.h"

namespace bk {

LayerMask LayerMask::Named(std::string_view name) {
  if (const auto layer = Layers::Find(name)) return Only(*layer);
  Log::Error("There is no layer \"{}\"", name);
  return {};
}

// The index is the layer number: the third name is layer 2. Among duplicates the first wins.
std::optional<int> Layers::Find(std::string_view name) {
  const auto& names = Instance()._names;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin());
}

}  // namespace bk
