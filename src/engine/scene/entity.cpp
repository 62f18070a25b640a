/*
 * Keeps the tree of entities and passes three kinds of change down it: activity, doom and
 * movement. Activity is spread through the whole subtree before any handler runs. Doom is only
 * marked here, and the world's queues hold what is to be destroyed. Movement marks places as
 * stale, and they are worked out again when read. Changing the parent touches all three, so Attach
 * and SetParent spread them in a fixed order.
 */
#include "engine/scene/entity.h"

#include <cstdlib>
#include <utility>

#include "engine/base/clock.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace bk {

Entity::~Entity() = default;

std::string Entity::Path() const { return Parent() ? Parent()->Path() + "/" + _name : _name; }

void Entity::SetLayer(int layer) {
  if (std::exchange(_layer, layer) != layer) NoteMoved();
}

void Entity::SetActive(bool active) {
  _activeSelf = active;
  RefreshActivity();
}

void Entity::RefreshActivity() {
  // The flags of the subtree change first and the handlers run afterwards, so a handler sees the
  // tree in its new state.
  std::vector<Ref<Component>> changed;
  SpreadActivity(changed);
  if (changed.empty()) return;
  if (_active) {
    World::Awaken(std::move(changed));
    return;
  }
  // A handler may show the object again, so each component is asked anew.
  for (const Ref<Component>& component : changed) {
    if (!component->ShouldBeLive()) component->DisableIfLive();
  }
}

void Entity::SpreadActivity(std::vector<Ref<Component>>& changed) {
  const bool active = _activeSelf && !_retired && _parent && _parent->_active;
  // A child's activity rests on its own flags and its parent's, so if this one is unchanged,
  // nothing below needs a visit.
  if (active == _active) return;
  _active = active;
  for (const auto& component : _components) changed.emplace_back(*component);
  for (const auto& child : _children) child->SpreadActivity(changed);
}

void Entity::Destroy() {
  // A second call does nothing, so the entity is queued once.
  if (std::exchange(_destroyRequested, true)) return;
  World::Instance()._doomedEntities.emplace_back(this);
  SpreadDoom();
}

void Entity::DestroyChildren() {
  // Destroy marks and queues without taking the child out, so the list holds still during the
  // loop.
  for (const auto& child : _children) child->Destroy();
}

void Entity::DestroyAfter(float seconds) {
  World::Instance()._timedDestructions.push_back({Time::Now() + seconds, this});
}

// Doom can also be lifted: a child moved out of a doomed parent is spared, unless its own
// destruction was requested. The same goes for its components.
void Entity::SpreadDoom() {
  const bool doomed = _destroyRequested || (_parent && _parent->_doomed);
  if (doomed == _doomed) return;
  _doomed = doomed;
  for (const auto& component : _components) {
    component->_doomed = doomed || component->_destroyRequested;
    // A spared component that is live may still need its first frame. This does nothing unless its
    // stage is Created.
    if (component->IsRunning()) component->QueueFirstFrameIfDue();
  }
  for (const auto& child : _children) child->SpreadDoom();
}

void Entity::SetLocalPosition(Vec2 position) {
  if (std::exchange(_localPosition, position) != position) NoteMoved();
}

void Entity::SetLocalRotation(Rotation rotation) {
  if (std::exchange(_localRotation, rotation) != rotation) NoteMoved();
}

void Entity::SetLocalScale(Vec2 scale) {
  if (std::exchange(_localScale, scale) != scale) NoteMoved();
}

void Entity::SetPosition(Vec2 position) {
  SetLocalPosition(Parent() ? _parent->LocalToWorld().Inverse().Point(position) : position);
}

Rotation Entity::GetRotation() const { return Parent() ? _parent->GetRotation() * _localRotation : _localRotation; }

void Entity::SetRotation(Rotation rotation) {
  // Under a parent turned by 30 degrees, a wanted 90 becomes a local 60.
  SetLocalRotation(Parent() ? _parent->GetRotation().Inverse() * rotation : rotation);
}

Vec2 Entity::WorldScale() const { return Parent() ? _parent->WorldScale() * _localScale : _localScale; }

void Entity::RefreshPlace() const {
  const Affine local = Affine::From(_localPosition, _localRotation, _localScale);
  _placeIsStale = false;
  if (Parent()) {
    _localToWorld = _parent->LocalToWorld() * local;
    // Tells the parent that a place below it has been read, so its next move must go down to the
    // children again. Without this they would keep an outdated place.
    _parent->_mayHaveFreshChild = true;
  } else {
    _localToWorld = local;
  }
}

// Goes down just to children whose place has been read since the last move. Ten moves in a row
// with no reading between them walk the subtree once, though this entity's own watchers hear of
// all ten.
void Entity::NoteMoved() {
  _placeIsStale = true;
  // All that lies below a stale place is stale too, and its watchers have been told.
  if (std::exchange(_mayHaveFreshChild, false)) {
    for (const auto& child : _children) {
      if (!child->_placeIsStale) child->NoteMoved();
    }
  }
  for (Component* watcher : _moveWatchers) watcher->OnMoved();
}

void Entity::SetParent(Entity* parent, Keep keep) {
  if (!parent) parent = &World::SceneRoots();
  // A parent from within this entity's own subtree would close a loop, so it is refused.
  if (_retired || parent == _parent || parent->IsWithin(*this)) return;
  // The world place must be read while the old parent is still attached.
  const Vec2 position = Position();
  const Rotation rotation = GetRotation();
  const Vec2 scale = WorldScale();
  parent->Attach(Detach());
  if (keep == Keep::WorldPlace) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec2 parentScale = parent->WorldScale();
    // A world scale of 2 under a parent of scale 4 becomes 0.5. If the parent is flat on either
    // axis there is nothing to divide by, and the local scale stays.
    if (parentScale.x != 0 && parentScale.y != 0) SetLocalScale(scale / parentScale);
  }
  // Comes after the move is complete, so going from one active parent to another disables and
  // enables nothing.
  RefreshActivity();
}

Entity& Entity::AddChild(std::unique_ptr<Entity> child) {
  Entity& added = *child;
  Attach(std::move(child));
  added.RefreshActivity();
  return added;
}

void Entity::Attach(std::unique_ptr<Entity> child) {
  Entity& added = *_children.emplace_back(std::move(child));
  added._parent = this;
  // A retired parent still takes the child in, but marks it for destruction at once.
  if (_retired) added.Destroy();
  // Needed even without the call above, since the new parent may be doomed or the old one may have
  // been.
  added.SpreadDoom();
  added.NoteMoved();
  for (const auto& component : added._components) component->OnParentChanged();
}

// Needs a parent. The caller must hold on to the result, which owns this entity.
std::unique_ptr<Entity> Entity::Detach() {
  auto& siblings = _parent->_children;
  const auto self = siblings.begin() + SiblingIndex();
  // Taken out before the erase, which would otherwise destroy this entity in the middle of its own
  // method.
  std::unique_ptr<Entity> detached = std::move(*self);
  siblings.erase(self);
  _parent = nullptr;
  return detached;
}

// Takes the path one name at a time: "a/b" finds the first child called "a" and looks for "b" in
// it. If that fails, a later sibling also called "a" isn't tried.
Entity* Entity::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

int Entity::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  // From the back, where the short-lived are.
  const auto self = std::ranges::find(siblings.rbegin(), siblings.rend(), this, &std::unique_ptr<Entity>::get);
  // Turns the reverse position into a forward one: the last of three children is found at once and
  // gives 3 - 0 - 1 = 2.
  return static_cast<int>(siblings.rend() - self) - 1;
}

void Entity::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // The others keep their order: moving the first of a, b, c, d to index 2 gives b, c, a, d.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

bool Entity::IsWithin(const Entity& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Entity::ForEachInTree(const std::function<void(Entity&)>& visit, Hidden hidden) {
  if (hidden == Hidden::Skip && !_activeSelf) return;
  visit(*this);
  // The visitor must not add or remove siblings of the entity it is given, as this loop is running
  // over them.
  for (const auto& child : _children) child->ForEachInTree(visit, hidden);
}

Component& Entity::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  _componentTypes.push_back(&added.GetTypeInfo());
  // The entity and the type must be in place before CreateIfDue, whose OnCreate may use both.
  added._entity = this;
  added._doomed = _doomed;
  if (added.GetTypeInfo().wantsMoved) _moveWatchers.push_back(&added);
  added.CreateIfDue();
  added.EnableIfDue();
  return added;
}

void Entity::RemoveComponent(const Component& component) {
  // Components and their types lie at the same index in two lists, so both lose the same one. The
  // component is destroyed by the last erase.
  const auto index = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get) - _components.begin();
  std::erase(_moveWatchers, &component);
  _componentTypes.erase(_componentTypes.begin() + index);
  _components.erase(_components.begin() + index);
}

Component* Entity::Find(const TypeInfo& type) const {
  for (std::size_t i = 0; i < _componentTypes.size(); ++i) {
    // The first match in order of adding wins, and a derived type counts as a match.
    if (_componentTypes[i]->IsA(type)) return _components[i].get();
  }
  return nullptr;
}

bool Entity::HearsContacts() const { return std::ranges::any_of(_componentTypes, &TypeInfo::wantsContacts); }

void Entity::DeliverContact(void (Component::*call)(Collider&), Collider& other) {
  // Handlers may add components. The count taken beforehand leaves those out of this contact, and
  // an index stays valid when the list grows.
  for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
    Component& component = *_components[i];
    // A contact must not come before the first frame, so pending ones are run now. They may switch
    // the component off, hence the second check.
    if (component.IsRunning() && component._stage != Component::Stage::Started) World::Instance().RunFirstFrames();
    if (component.IsRunning()) (component.*call)(other);
  }
}

void Entity::AbortOnMissingComponent(const char* what) const {
  Log::Error("\"{}\" lacks a component: {}", Path(), what);
  std::abort();
}

}  // namespace bk
