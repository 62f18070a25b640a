#include "engine/scene/world.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/base/prefetch.h"

namespace bk {

World::World() {
  _top._active = true;
  _top._holdsRoots = true;
  _persistentRoots = &_top.AddChild(std::make_unique<Entity>("Persistent"));
  _sceneRoots = &_top.AddChild(std::make_unique<Entity>("Scene"));
  _persistentRoots->_holdsRoots = true;
  _sceneRoots->_holdsRoots = true;
}

World::~World() = default;

void World::Awaken(std::vector<Ref<Component>> components) {
  const auto order = [](const Ref<Component>& component) { return component->CreationOrder(); };
  std::ranges::stable_sort(components, {}, order);
  // Within one order all are created before any is enabled, so enabling can rely on its neighbours.
  for (auto first = components.begin(); first != components.end();) {
    const auto last = std::ranges::upper_bound(first, components.end(), order(*first), {}, order);
    std::for_each(first, last, [](Component* component) { component->CreateIfDue(); });
    std::for_each(first, last, [](Component* component) { component->EnableIfDue(); });
    first = last;
  }
}

void World::RunFirstFrames() {
  while (!_pendingFirstFrames.empty()) {
    Component* component = _pendingFirstFrames.top().component;
    _pendingFirstFrames.pop();
    if (!component || component->_stage != Component::Stage::AwaitingFirstFrame) continue;
    if (!component->IsRunning()) {
      component->_stage = Component::Stage::Created;  // It queues again when it next runs.
      continue;
    }
    component->_stage = Component::Stage::Started;
    const TypeInfo& type = component->GetTypeInfo();
    if (type.wantsFrame) _updated.emplace_back(component);
    if (type.wantsLateFrame) _lateUpdated.emplace_back(component);
    if (type.wantsPhysicsStep) _stepped.emplace_back(component);
    component->OnFirstFrame();
  }
}

void World::RunPass(std::vector<Ref<Component>>& components, void (Component::*call)()) {
  RunFirstFrames();
  // Done first, because a loop this tight warms the cache for the next one at little cost.
  std::erase_if(components, [](const Ref<Component>& component) { return !component; });
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    // A component is asked for early enough to ask for its object as well.
    if (i + 2 * kPrefetchDistance < count) {
      Prefetch(components[i + 2 * kPrefetchDistance]);
      if (const Component* nearer = components[i + kPrefetchDistance]) Prefetch<128>(nearer->_entity);
    }
    Component* component = components[i];
    if (component && component->IsRunning()) (component->*call)();
  }
}

void World::Retire(const std::vector<Ref<Component>>& components) {
  for (Component* component : components) {
    component->_destroyRequested = true;
    component->DisableIfLive();
  }
  for (Component* component : components) {
    if (std::exchange(component->_stage, Component::Stage::Fresh) != Component::Stage::Fresh) component->OnDestroy();
    component->StopSequences();
  }
}

void World::RemoveDoomed() {
  std::erase_if(_timedDestructions, [](const TimedDestruction& timed) {
    if (timed.entity && Time::HasReached(Time::Now(), timed.due)) timed.entity->Destroy();
    return !timed.entity;
  });

  // All that goes together hears of it before any of it is freed. What the handlers doom or add goes with it.
  std::vector<Ref<Component>> components;
  std::vector<Ref<Entity>> entities;
  while (!_doomedComponents.empty() || !_doomedEntities.empty()) {
    std::vector<Ref<Component>> retiring = std::exchange(_doomedComponents, {});
    components.insert(components.end(), retiring.begin(), retiring.end());
    for (const Ref<Entity>& entity : std::exchange(_doomedEntities, {})) {
      if (!entity || !entity->_parent) continue;
      entities.push_back(entity);
      entity->_activeSelf = false;
      entity->ForEachInTree([&retiring](Entity& each) {
        each._retired = true;
        each._active = false;
        for (const auto& component : each._components) retiring.emplace_back(*component);
      });
    }
    Retire(retiring);
  }

  for (const Component* component : components) {
    if (component) component->GetEntity().RemoveComponent(*component);
  }
  for (const Ref<Entity>& entity : entities) {
    if (entity) entity->Detach();
  }
}

void World::ClearRoots(Entity& roots) {
  // So that what the handlers spawn goes too, while the singletons that it may call are still there.
  roots._retired = true;
  for (const auto& root : roots._children) root->Destroy();
  RemoveDoomed();
  roots._retired = false;
}

void World::ClearScene() { ClearRoots(*_sceneRoots); }

void World::Clear() {
  ClearRoots(*_sceneRoots);
  ClearRoots(*_persistentRoots);
}

void World::Populate(Entity& scene) {
  std::vector<Ref<Component>> components;
  for (auto& root : std::exchange(scene._children, {})) {
    Entity& added = *root;
    _sceneRoots->Attach(std::move(root));
    added.SpreadActivity(components);
  }
  Awaken(std::move(components));
}

}  // namespace bk
