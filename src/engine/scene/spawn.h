#pragma once

#include <optional>

#include "engine/scene/entity.h"

namespace bk {

/// Where a spawned object goes. What isn't given stays as the original has it locally.
struct Placement {
  /// None makes it a root of the active scene.
  Entity* parent = nullptr;
  /// Both in the world.
  std::optional<Vec2> position = std::nullopt;
  std::optional<Rotation> rotation = std::nullopt;
};

/// Copies a tree, from a template or a live object alike: authored fields at their current values, with references
/// inside the tree pointing into the copy. The copy is placed, then created and enabled within the call.
Entity& Spawn(const Entity& original, const Placement& placement = {});

/// Copies the tree of a component's object, and gives the component's counterpart.
template <std::derived_from<Component> T>
T& Spawn(const T& original, const Placement& placement = {}) {
  return Spawn(original.GetEntity(), placement).template Get<T>();
}

}  // namespace bk
