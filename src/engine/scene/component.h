#pragma once

#include <cstdint>
#include <functional>

#include "engine/content/authored.h"
#include "engine/scene/sequence.h"

namespace bk {

class Collider;
class Entity;

/// One behaviour or property of an `Entity`. A class lists its fields with AUTHORED, and its source file says
/// REGISTER_TYPE. Constructors and destructors also run for templates, so they do nothing to the world.
class Component : public Authored {
 public:
  /// The order of the engine's own components: they are ready before the game's look at them.
  static constexpr int kEngineOrder = -100;

  Entity& GetEntity() const { return *_entity; }

  /// The component's own switch (`enabled` in content).
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`: created, switched on, and on an active object.
  bool IsLive() const { return _live; }
  /// Marked for destruction, alone or with its object.
  bool IsDoomed() const { return _doomed; }
  /// Live and not doomed: the state in which it gets updates, contacts, animation events and clicks.
  bool IsRunning() const { return _live && !_doomed; }

  /// Removes this component alone at the end of the current step or frame.
  void DestroyComponent();

  /// Runs a sequence up to its first wait. It ends when this component is disabled or destroyed, and doesn't start on
  /// one that is switched off or hidden.
  SequenceHandle Run(Sequence sequence);
  /// Shorthand for a sequence that waits in game time and then makes one call.
  SequenceHandle RunAfter(float seconds, std::function<void()> call);
  void StopSequences();

  // Shorthands for the same calls on the entity.
  Vec2 Position() const;
  template <class T>
  T* Find() const;
  template <class T>
  T& Get() const;
  template <class T>
  T* FindInChildren() const;
  template <class T>
  T* FindInParents() const;

 protected:
  /// Among objects that appear together, lower orders are created and enabled first.
  virtual int CreationOrder() const { return 0; }
  /// Among pending first frames, lower orders go first; equal ones go in creation order.
  virtual int FirstFrameOrder() const { return 0; }

  /// Once, when its object is first active, even if the component is switched off.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, after all that appeared with it is created, and before its first update, step or contact.
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  /// After every `OnFrame`, sequence, tween and animation of the frame.
  virtual void OnLateFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnDisable() {}
  /// Only if `OnCreate` has run.
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  /// Its object or one above was moved, turned, scaled or put on another layer. Moves from above come as one until its
  /// place has been read again. Also called before creation; should only take note.
  virtual void OnMoved() {}
  /// Its object got another parent. Also called before creation.
  virtual void OnParentChanged() {}

 private:
  friend class Entity;
  friend class World;
  friend class Sequences;
  friend struct TypeAccess;

  enum class Stage : std::uint8_t { Fresh, Creating, Created, AwaitingFirstFrame, Started };

  bool ShouldBeLive() const;
  void CreateIfDue();
  void EnableIfDue();
  void QueueFirstFrameIfDue();
  void DisableIfLive();

  Entity* _entity = nullptr;
  Stage _stage = Stage::Fresh;
  bool _enabled = true;
  bool _live = false;
  bool _doomed = false;
  bool _destroyRequested = false;
  std::uint64_t _creationNumber = 0;
  std::vector<SequenceHandle> _sequences;

  AUTHORED(Component, Authored, _enabled)
};

/// Gives a component class its one `Instance`. Call `ClaimInstance` first thing in `OnCreate`.
template <class T>
class Singleton {
 public:
  static T& Instance() { return *sInstance; }
  static T* TryInstance() { return sInstance; }

 protected:
  /// False for a second copy, which is then destroyed.
  bool ClaimInstance() {
    T* self = static_cast<T*>(this);
    if (!sInstance) sInstance = self;
    if (sInstance != self) self->DestroyComponent();
    return sInstance == self;
  }

 private:
  static inline Ref<T> sInstance;
};

}  // namespace bk

// Completes the shorthands above; a component is of little use without its entity.
#include "engine/scene/entity.h"
