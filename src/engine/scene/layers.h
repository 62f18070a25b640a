#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/service.h"

namespace bk {

/// A set of layers. In content: one layer's name, or a list of names.
struct LayerMask {
  static constexpr int kCapacity = 32;

  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0U}; }
  static constexpr LayerMask Only(int layer) { return {1U << static_cast<unsigned>(layer)}; }
  /// The layer of this name; logs an error and gives the empty set when there is none.
  static LayerMask Named(std::string_view name);

  constexpr bool Contains(int layer) const { return (bits & Only(layer).bits) != 0; }
  constexpr LayerMask Without(LayerMask other) const { return {bits & ~other.bits}; }
  friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
  bool operator==(const LayerMask&) const = default;
};

/// The names of the layers that objects are on, from content/layers.yaml. Layer 0 is the default one.
class Layers : public Service<Layers> {
 public:
  explicit Layers(std::vector<std::string> names) : _names(std::move(names)) {}

  static std::optional<int> Find(std::string_view name);

 private:
  std::vector<std::string> _names;
};

}  // namespace bk
