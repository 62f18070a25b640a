#pragma once

#include <cstdint>
#include <queue>
#include <vector>

#include "engine/base/service.h"
#include "engine/scene/entity.h"

namespace bk {

/// Holds the live objects, those of the active scene and the persistent ones, and makes their lifecycle calls.
class World : public Service<World> {
 public:
  World();
  ~World();

  /// Every component of a class, the persistent objects' first, without the doomed. It walks the whole world.
  template <class T>
  static std::vector<T*> FindAll(Hidden hidden = Hidden::Skip) {
    return Instance()._top.FindAllInChildren<T>(hidden);
  }
  template <class T>
  static T* FindFirst(Hidden hidden = Hidden::Skip) {
    const auto all = FindAll<T>(hidden);
    return all.empty() ? nullptr : all.front();
  }

  /// The objects whose children are the roots. They are nobody's `Parent`.
  static Entity& SceneRoots() { return *Instance()._sceneRoots; }
  static Entity& PersistentRoots() { return *Instance()._persistentRoots; }
  /// Makes an object a root that survives scene changes.
  static void KeepAcrossScenes(Entity& entity) { entity.SetParent(&PersistentRoots()); }

  // The loop's side.

  void RunFirstFrames();
  void RunPhysicsSteps() { RunPass(_stepped, &Component::OnPhysicsStep); }
  void RunFrames() { RunPass(_updated, &Component::OnFrame); }
  void RunLateFrames() { RunPass(_lateUpdated, &Component::OnLateFrame); }
  /// Disables, destroys and frees all that is marked.
  void RemoveDoomed();
  /// Removes the active scene's objects, now.
  void ClearScene();
  /// Removes every object, now.
  void Clear();
  /// Makes the children of `scene` the active scene's roots, and brings them to life together.
  void Populate(Entity& scene);

 private:
  friend class Component;
  friend class Entity;

  struct PendingFirstFrame {
    std::pair<int, std::uint64_t> rank;
    Ref<Component> component;

    bool operator<(const PendingFirstFrame& other) const { return rank > other.rank; }
  };
  struct TimedDestruction {
    double due;
    Ref<Entity> entity;
  };

  static void Awaken(std::vector<Ref<Component>> components);
  static void Retire(const std::vector<Ref<Component>>& components);
  void RunPass(std::vector<Ref<Component>>& components, void (Component::*call)());
  void ClearRoots(Entity& roots);

  Entity _top;
  Entity* _persistentRoots;
  Entity* _sceneRoots;
  std::uint64_t _componentsCreated = 0;
  std::priority_queue<PendingFirstFrame> _pendingFirstFrames;
  std::vector<Ref<Component>> _updated;
  std::vector<Ref<Component>> _lateUpdated;
  std::vector<Ref<Component>> _stepped;
  std::vector<Ref<Component>> _doomedComponents;
  std::vector<Ref<Entity>> _doomedEntities;
  std::vector<TimedDestruction> _timedDestructions;
};

}  // namespace bk
