/*
 * Works descriptions into blueprints and builds object trees from them. Applying copies the base
 * first and then lays the description's own entries over it, recursing into children, so a
 * finished blueprint needs no base any more. Building takes two passes: the first makes all
 * objects and components, the second reads the components' fields. The fields stay inside the
 * blueprint in between, so it must not change during a build.
 */
#include "engine/content/blueprint.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/content/codec.h"

namespace bk {
namespace {

/// A null removes what the base had.
void Override(std::vector<Node::Entry>& entries, const Node::Entry& entry) {
  // Entries are matched by key text. A new one goes to the end and an overridden one keeps its
  // place, so components are later added in the order in which they first appeared.
  const auto same = std::ranges::find(entries, entry.key.Text(), [](const Node::Entry& e) { return e.key.Text(); });
  if (same == entries.end()) {
    if (entry.value.IsNull()) entry.key.Fail("there is nothing to remove here; write {} to add it without fields");
    entries.push_back(entry);
  } else if (entry.value.IsNull()) {
    entries.erase(same);
  } else {
    same->value = same->value.OverriddenBy(entry.value);
  }
}

std::vector<Blueprint>::iterator FindChild(Blueprint& parent, std::string_view name) {
  return std::ranges::find(parent.children, name, &Blueprint::name);
}

// The reference points into `children`, so it is good only until a child is added or removed
// there.
Blueprint& GetChild(Blueprint& parent, std::string_view name, const Node& wantedBy) {
  const auto child = FindChild(parent, name);
  if (child == parent.children.end()) wantedBy.Fail(fmt::format("{} has no child \"{}\"", parent.name, name));
  return *child;
}

// A path such as "A/B" walks down through children that must exist already; only its last name can
// be added or removed.
void ApplyChild(Blueprint& parent, std::string_view path, const Node::Entry& entry) {
  if (const std::size_t slash = path.find('/'); slash != std::string_view::npos) {
    ApplyChild(GetChild(parent, path.substr(0, slash), entry.key), path.substr(slash + 1), entry);
    return;
  }
  auto& children = parent.children;
  if (entry.value.IsNull()) {
    // The distance from `data()` turns the reference into an index: for the second child it is 1.
    children.erase(children.begin() + (&GetChild(parent, path, entry.key) - children.data()));
    return;
  }
  auto child = FindChild(parent, path);
  if (child == children.end()) {
    const Node* before = entry.value.Find("before");
    // `before` matters only for a new child. With children A and C, `before: C` gives index 1 and
    // the order A, new, C; without it the index is the size, which is the end.
    const auto place = before ? &GetChild(parent, before->Text(), *before) - children.data() : std::ssize(children);
    child = children.emplace(children.begin() + place);
    child->name = path;
  }
  // An existing child is refined in place, but a `base` in the entry replaces all it had except
  // its name.
  child->Apply(entry.value);
}

void SetProperty(Entity& entity, const Node::Entry& property) {
  const auto& [key, value] = property;
  const auto vector = [&property] {
    Vec2 read;
    detail::ReadPlain(property.value, read);
    return read;
  };
  // `angle` and `mirrored` each set one half of the rotation and pass on the other as it stands,
  // so both can be given.
  const Rotation rotation = entity.LocalRotation();
  if (key.Text() == "active") {
    entity.SetActive(value.Bool());
  } else if (key.Text() == "layer") {
    entity.SetLayer(detail::ReadLayer(value));
  } else if (key.Text() == "tag") {
    entity.SetTag(value.Text());
  } else if (key.Text() == "position") {
    entity.SetLocalPosition(vector());
  } else if (key.Text() == "scale") {
    entity.SetLocalScale(vector());
  } else if (key.Text() == "angle") {
    entity.SetLocalRotation(Rotation(static_cast<float>(value.Number()), rotation.IsMirrored()));
  } else if (key.Text() == "mirrored") {
    entity.SetLocalRotation(Rotation(rotation.Degrees(), value.Bool()));
  } else {
    key.Fail(fmt::format("an object has no property \"{}\"", key.Text()));
  }
}

using UnreadComponents = std::vector<std::pair<Component*, const Node*>>;

// Children come before the object's own components, and `unread` gathers fields in that same
// order. It holds pointers into `blueprint` and to components that the returned tree owns.
std::unique_ptr<Entity> BuildStructure(const Blueprint& blueprint, UnreadComponents& unread) {
  auto entity = std::make_unique<Entity>(blueprint.name);
  for (const Node::Entry& property : blueprint.properties) SetProperty(*entity, property);
  for (const Blueprint& child : blueprint.children) entity->AddChild(BuildStructure(child, unread));
  for (const auto& [key, fields] : blueprint.components) {
    const TypeInfo* type = TypeInfo::Find(key.Text());
    // The check for `construct` keeps abstract classes out, and the last one keeps out assets,
    // which share the registry.
    if (!type || !type->construct || !type->IsA(Component::StaticType())) {
      key.Fail(fmt::format("unknown component \"{}\"", key.Text()));
    }
    unread.emplace_back(&entity->AddComponent(type->NewComponent()), &fields);
  }
  // Runs after all authored components are in, so one that content supplies is found and not
  // doubled. The size is read anew on each turn because the list grows: a companion that names its
  // own companion gets it too.
  for (std::size_t i = 0; i < entity->Components().size(); ++i) {
    const auto companion = entity->Components()[i]->GetTypeInfo().companion;
    if (companion && !entity->Find(companion())) entity->AddComponent(companion().NewComponent());
  }
  return entity;
}

}  // namespace

void Blueprint::Apply(const Node& description) {
  if (const Node* base = description.Find("base")) {
    // The assignment overwrites everything, including the name, so the name is put aside first.
    // Being a copy, it leaves the base unchanged by the overrides that follow.
    std::string ownName = std::move(name);
    *this = *Content::Instance().GetBase(*base);
    name = std::move(ownName);
  }
  for (const Node::Entry& entry : description.Entries()) {
    const std::string& key = entry.key.Text();
    if (key == "children") {
      for (const Node::Entry& child : entry.value.Entries()) ApplyChild(*this, child.key.Text(), child);
    } else if (key != "base" && key != "before") {
      // The first letter decides: "Health" is a component, "position" a property.
      Override(std::isupper(key[0]) != 0 ? components : properties, entry);
    }
  }
}

std::unique_ptr<Entity> Blueprint::Build() const {
  UnreadComponents unread;
  auto root = BuildStructure(*this, unread);
  // Fields can refer to any object or component in the tree, so reading starts only once the whole
  // tree stands. Companions added on the way aren't listed here and keep their defaults.
  for (const auto& [component, fields] : unread) {
    Binder binder(&component->GetEntity());
    component->GetTypeInfo().Read(*component, *fields, binder);
  }
  return root;
}

}  // namespace bk
