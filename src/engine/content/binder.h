#pragma once

#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace bk {

class Component;
class Entity;
class Node;
struct TypeInfo;

/// Resolves the references in one component's or asset's fields.
///
/// "." is the component's own object and ".." its parent. Any other name means the nearest object of that name: the
/// shallowest one below the component's object, else that object, else below its parent, and so on up. "A/B" is the
/// nearest A, then the shallowest B below that.
class Binder {
 public:
  /// `holder` is none for an asset, which can't refer into a tree.
  explicit Binder(Entity* holder = nullptr) : _holder(holder) {}

  Entity* Holder() const { return _holder; }
  Entity& FindEntity(const Node& path) const;
  Component& FindComponent(const Node& path, const TypeInfo& type) const;

 private:
  Entity* _holder;
};

/// While a tree is copied, takes each of its objects and components to its counterpart.
class Remapping {
 public:
  using Pair = std::pair<const Object*, Object*>;

  explicit Remapping(std::vector<Pair> pairs);

  /// What lies outside the tree stays itself.
  template <class T>
  Ref<T> operator()(const Ref<T>& original) const {
    Object* copy = Find(original.Get());
    return copy ? Ref<T>(static_cast<T*>(copy)) : original;
  }

 private:
  Object* Find(const Object* original) const;

  std::vector<Pair> _pairs;
};

}  // namespace bk
