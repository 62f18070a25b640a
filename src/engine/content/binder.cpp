/*
 * Finds what a path in content refers to, and translates references when a tree is copied. A path
 * is resolved one name at a time: a leading name may be found anywhere around the holder, while
 * later ones only lead down from where the path has got to. A name that can't be settled fails at
 * its node, so callers get a reference and needn't check it.
 */
#include "engine/content/binder.h"

#include <fmt/format.h>

#include "engine/content/node.h"
#include "engine/scene/entity.h"

namespace bk {
namespace {

/// The shallowest object of this name below `scope`.
Entity* FindBelow(Entity& scope, std::string_view name, const Node& path) {
  // Searches one whole level before going deeper, so a duplicate further down doesn't matter, but
  // two of the same name on the shallowest level are ambiguous and fail.
  std::vector<Entity*> level{&scope};
  while (!level.empty()) {
    std::vector<Entity*> next;
    Entity* found = nullptr;
    for (const Entity* parent : level) {
      for (const auto& child : parent->Children()) {
        if (child->Name() == name && found) {
          path.Fail(fmt::format("\"{}\" could be {} or {}", name, found->Path(), child->Path()));
        }
        if (child->Name() == name) found = child.get();
        next.push_back(child.get());
      }
    }
    if (found) return found;
    level = std::move(next);
  }
  return nullptr;
}

Entity* FindNearest(Entity& holder, std::string_view name, const Node& path) {
  // Each step up searches below the scope before trying the scope's own name, so a child wins over
  // a holder of the same name.
  for (Entity* scope = &holder; scope; scope = scope->Parent()) {
    if (Entity* found = FindBelow(*scope, name, path)) return found;
    if (scope->Name() == name) return scope;
  }
  return nullptr;
}

}  // namespace

Entity& Binder::FindEntity(const Node& path) const {
  if (!_holder) path.Fail("an asset can't refer to an object; name a template");
  Entity* entity = _holder;
  std::string_view rest = path.Text();
  // An empty path is the holder itself. Any first part, even "." or "..", uses up `first`: in
  // "../A", A is looked for only below the parent, not further up.
  for (bool first = true; entity && !rest.empty(); first = false) {
    const std::string_view name = rest.substr(0, rest.find('/'));
    // Drops the name and its slash. The last name has no slash, hence the limit: "A/B" loses 2
    // characters, then 1.
    rest.remove_prefix(std::min(name.size() + 1, rest.size()));
    if (name == "..") {
      entity = entity->Parent();
    } else if (name != ".") {
      entity = first ? FindNearest(*entity, name, path) : FindBelow(*entity, name, path);
    }
  }
  if (!entity) path.Fail(fmt::format("there is no object \"{}\" near {}", path.Text(), _holder->Path()));
  return *entity;
}

Component& Binder::FindComponent(const Node& path, const TypeInfo& type) const {
  const Entity& entity = FindEntity(path);
  Component* component = entity.Find(type);
  if (!component) path.Fail(fmt::format("{} has no {}", entity.Path(), type.name));
  return *component;
}

Remapping::Remapping(std::vector<Pair> pairs) : _pairs(std::move(pairs)) {
  // `Find` does a binary search by original, so the pairs must be sorted by it.
  std::ranges::sort(_pairs, {}, &Pair::first);
}

Object* Remapping::Find(const Object* original) const {
  const auto found = std::ranges::lower_bound(_pairs, original, {}, &Pair::first);
  // The lower bound may be the next larger pointer, so only an exact match counts.
  return found != _pairs.end() && found->first == original ? found->second : nullptr;
}

}  // namespace bk
