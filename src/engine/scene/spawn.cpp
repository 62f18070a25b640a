/*
 * Copies a tree in two passes, then places it. The first pass builds entities and blank components
 * and pairs each original with its copy. The second copies the fields through those pairs, so a
 * reference may point anywhere in the tree, even to a part copied later.
 */
#include "engine/scene/spawn.h"

#include "engine/content/binder.h"
#include "engine/scene/world.h"

namespace bk {
namespace {

/// Makes the objects and their blank components; the fields follow once every counterpart is known.
class TreeCopier {
 public:
  std::unique_ptr<Entity> Copy(const Entity& original) {
    auto copy = CopyStructure(original);
    const Remapping remapping(std::move(_pairs));
    for (const auto& [from, to] : _components) from->GetTypeInfo().Copy(*from, *to, remapping);
    return copy;
  }

 private:
  std::unique_ptr<Entity> CopyStructure(const Entity& original) {
    auto copy = std::make_unique<Entity>(original.Name());
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    copy->SetActive(original.IsActiveSelf());
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    _pairs.emplace_back(&original, copy.get());
    for (const auto& child : original.Children()) {
      // Doomed children are left out, unless the original is doomed too: doom covers a whole
      // subtree, so the copy would then lose all its children.
      if (!child->IsDoomed() || original.IsDoomed()) copy->AddChild(CopyStructure(*child));
    }
    for (const auto& component : original.Components()) {
      Component& added = copy->AddComponent(component->GetTypeInfo().NewComponent());
      _pairs.emplace_back(component.get(), &added);
      _components.emplace_back(component.get(), &added);
    }
    return copy;
  }

  std::vector<Remapping::Pair> _pairs;
  std::vector<std::pair<const Component*, Component*>> _components;
};

Entity& Place(std::unique_ptr<Entity> tree, const Placement& placement) {
  const bool active = tree->IsActiveSelf();
  // Under an active parent, `AddChild` would bring the tree to life at once, before its position
  // and rotation are set. Hidden, it waits for the `SetActive` below.
  tree->Hide();
  Entity& entity = (placement.parent ? *placement.parent : World::SceneRoots()).AddChild(std::move(tree));
  if (placement.position) entity.SetPosition(*placement.position);
  if (placement.rotation) entity.SetRotation(*placement.rotation);
  // A copy of an original that is itself switched off gets false here and stays hidden until
  // someone shows it.
  entity.SetActive(active);
  return entity;
}

}  // namespace

Entity& Spawn(const Entity& original, const Placement& placement) {
  return Place(TreeCopier().Copy(original), placement);
}

}  // namespace bk
