#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace bk {

/// Whether a search looks into hidden objects as well.
enum class Hidden : bool { Skip, Include };
/// What an object keeps when it gets another parent.
enum class Keep : bool { LocalPlace, WorldPlace };

/// A scene object: a name, a place, components and children. The same class makes up templates, which are trees that
/// aren't in the world and so never get a lifecycle call.
class Entity final : public Object {
 public:
  explicit Entity(std::string name = {}) : _name(std::move(name)) {}
  ~Entity() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, joined by slashes.
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer);

  // Activity and destruction.

  /// Its own switch, whatever its parents'.
  bool IsActiveSelf() const { return _activeSelf; }
  /// In the world and shown, as are all its parents.
  bool IsActive() const { return _active; }
  /// Creates, enables or disables the whole subtree within the call.
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  /// Marks the subtree; it goes at the end of the current step or frame.
  void Destroy();
  void DestroyChildren();
  /// After this much game time, whether shown or not.
  void DestroyAfter(float seconds);
  bool IsDoomed() const { return _doomed; }

  // Place. `Position` and `GetRotation` are in the world.

  Vec2 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vec2 position);
  Rotation LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Rotation rotation);
  Vec2 LocalScale() const { return _localScale; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

  Vec2 Position() const { return LocalToWorld().origin; }
  void SetPosition(Vec2 position);
  Rotation GetRotation() const;
  void SetRotation(Rotation rotation);
  /// The product of the local scales from the root down.
  Vec2 WorldScale() const;
  const Affine& LocalToWorld() const {
    if (_placeIsStale) RefreshPlace();
    return _localToWorld;
  }

  // Tree.

  /// None for a root.
  Entity* Parent() const { return _parent && !_parent->_holdsRoots ? _parent : nullptr; }
  /// With no parent it becomes a root of the active scene. It goes last among its new siblings.
  void SetParent(Entity* parent, Keep keep = Keep::WorldPlace);
  /// In sibling order, doomed ones included. Spawning or reparenting invalidates the span.
  std::span<const std::unique_ptr<Entity>> Children() const { return _children; }
  /// The descendant at a path of names joined by slashes, or none.
  Entity* FindChild(std::string_view path) const;
  int SiblingIndex() const;
  /// An index beyond either end puts it at that end.
  void SetSiblingIndex(int index);
  void MoveToFirstSibling() { SetSiblingIndex(0); }
  void MoveToLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
  /// True for itself too.
  bool IsWithin(const Entity& ancestor) const;
  /// Adopts a tree that is in no other; if this object is active, the tree comes to life within the call.
  Entity& AddChild(std::unique_ptr<Entity> child);
  /// Visits itself and its descendants, parents first. The visitor must not change the tree.
  void ForEachInTree(const std::function<void(Entity&)>& visit, Hidden hidden = Hidden::Include);

  // Components. `T` is a component class or an interface.

  std::span<const std::unique_ptr<Component>> Components() const { return _components; }
  Component& AddComponent(std::unique_ptr<Component> component);
  template <class T>
  T& Add() {
    return static_cast<T&>(AddComponent(T::StaticType().NewComponent()));
  }

  Component* Find(const TypeInfo& type) const;
  template <class T>
  T* Find() const {
    if constexpr (std::derived_from<T, Component>) {
      return As<T>(Find(T::StaticType()));
    } else {
      for (const auto& component : _components) {
        if (T* found = As<T>(component.get())) return found;
      }
      return nullptr;
    }
  }
  /// For a component that the content must have put here; aborts with the object's path if it hasn't.
  template <class T>
  T& Get() const {
    T* found = Find<T>();
    if (!found) AbortOnMissingComponent(__PRETTY_FUNCTION__);
    return *found;
  }
  /// On itself or below, depth first, hidden objects included.
  template <class T>
  T* FindInChildren() const {
    if (T* found = Find<T>()) return found;
    for (const auto& child : _children) {
      if (T* found = child->FindInChildren<T>()) return found;
    }
    return nullptr;
  }
  /// On itself or above.
  template <class T>
  T* FindInParents() const {
    if (T* found = Find<T>()) return found;
    return _parent ? _parent->FindInParents<T>() : nullptr;
  }
  /// On itself or below, depth first, without the doomed.
  template <class T>
  std::vector<T*> FindAllInChildren(Hidden hidden = Hidden::Include) {
    std::vector<T*> all;
    ForEachInTree(
        [&all](Entity& entity) {
          for (const auto& component : entity._components) {
            if (T* found = As<T>(component.get()); found && !component->IsDoomed()) all.push_back(found);
          }
        },
        hidden);
    return all;
  }

  /// Whether any of its components overrides a trigger call.
  bool HearsContacts() const;
  /// For the physics: hands a contact to each running component.
  void DeliverTriggerEnter(Collider& other) { DeliverContact(&Component::OnTriggerEnter, other); }
  void DeliverTriggerExit(Collider& other) { DeliverContact(&Component::OnTriggerExit, other); }

 private:
  friend class World;

  void DeliverContact(void (Component::*call)(Collider&), Collider& other);
  void RefreshPlace() const;
  void NoteMoved();
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& changed);
  void SpreadDoom();
  void Attach(std::unique_ptr<Entity> child);
  std::unique_ptr<Entity> Detach();
  void RemoveComponent(const Component& component);
  [[noreturn]] void AbortOnMissingComponent(const char* what) const;

  mutable Affine _localToWorld;
  mutable bool _placeIsStale = true;
  mutable bool _mayHaveFreshChild = false;
  bool _activeSelf = true;
  bool _active = false;
  bool _doomed = false;
  bool _destroyRequested = false;
  /// Its destruction is under way: it can't be shown or moved out any more, and what it is given goes with it.
  bool _retired = false;
  bool _holdsRoots = false;
  int _layer = 0;
  Vec2 _localPosition{0};
  Vec2 _localScale{1};
  Rotation _localRotation;
  Entity* _parent = nullptr;
  std::vector<Component*> _moveWatchers;
  std::vector<std::unique_ptr<Component>> _components;
  /// The class of each of those, so that a search needn't visit them.
  std::vector<const TypeInfo*> _componentTypes;
  std::vector<std::unique_ptr<Entity>> _children;
  std::string _name;
  std::string _tag;
};

inline Vec2 Component::Position() const { return _entity->Position(); }
template <class T>
T* Component::Find() const {
  return _entity->Find<T>();
}
template <class T>
T& Component::Get() const {
  return _entity->Get<T>();
}
template <class T>
T* Component::FindInChildren() const {
  return _entity->FindInChildren<T>();
}
template <class T>
T* Component::FindInParents() const {
  return _entity->FindInParents<T>();
}

}  // namespace bk
