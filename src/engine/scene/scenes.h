#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/service.h"

namespace bk {

class Entity;

/// A scene on its way in.
class SceneLoad {
 public:
  explicit SceneLoad(std::string name);
  ~SceneLoad();

  /// 0 until its objects are built, 0.9 while it waits to be activated, then 1.
  float Progress() const;
  bool IsDone() const { return _done; }
  void AllowActivation(bool allowed) { _activationAllowed = allowed; }

 private:
  friend class Scenes;

  std::string _name;
  std::unique_ptr<Entity> _built;
  bool _activationAllowed = true;
  bool _done = false;
};

/// Changes the active scene. A scene's name is its file's under content/scenes ("MainMenu"), or its path under
/// content ("levels/1-1"). A later request replaces an earlier one; one that fails logs why and changes nothing.
class Scenes : public Service<Scenes> {
 public:
  /// Replaces the active scene at the end of this frame.
  static void Load(std::string name) { LoadInBackground(std::move(name)); }
  /// The same, but the caller can hold the activation back.
  static std::shared_ptr<SceneLoad> LoadInBackground(std::string name);
  /// Whether the active scene ends with this frame.
  static bool IsLeaving() { return Instance()._pending && Instance()._pending->_activationAllowed; }
  static const std::string& ActiveName() { return Instance()._activeName; }

  /// After the new scene's objects are created, before their first frames.
  Event<> OnActiveSceneChanged;

  /// The loop's side. True if the scene changed.
  bool ApplyPendingLoad();

 private:
  std::string _activeName;
  std::shared_ptr<SceneLoad> _pending;
};

}  // namespace bk
