#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/node.h"

namespace bk {

class Entity;

/// The description of an object tree, with every base and override already worked in.
struct Blueprint {
  /// Works in one object's map: its `base`, properties, components and children.
  void Apply(const Node& description);
  /// Makes the inert tree.
  std::unique_ptr<Entity> Build() const;

  std::string name;
  std::vector<Node::Entry> properties;
  std::vector<Node::Entry> components;
  std::vector<Blueprint> children;
};

}  // namespace bk
