/*
 * Keeps at most one requested load, builds it, and swaps it into the world once activation is
 * allowed.
 */
#include "engine/scene/scenes.h"

#include "engine/content/content.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace bk {

SceneLoad::SceneLoad(std::string name) : _name(std::move(name)) {}

SceneLoad::~SceneLoad() = default;

float SceneLoad::Progress() const {
  if (_done) return 1;
  return _built ? 0.9F : 0;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string name) {
  return Instance()._pending = std::make_shared<SceneLoad>(std::move(name));
}

bool Scenes::ApplyPendingLoad() {
  if (!_pending) return false;
  try {
    // Built once and kept, so a load that is held back isn't built again on each call.
    if (!_pending->_built) _pending->_built = Content::Instance().BuildScene(_pending->_name);
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
    _pending.reset();
    return false;
  }
  if (!_pending->_activationAllowed) return false;

  // Emptied before any handler runs, so a load requested during the clearing or the event stays
  // pending for a later call.
  const std::shared_ptr<SceneLoad> load = std::move(_pending);
  World::Instance().ClearScene();
  _activeName = load->_name;
  World::Instance().Populate(*load->_built);
  load->_built.reset();
  load->_done = true;
  OnActiveSceneChanged.Raise();
  return true;
}

}  // namespace bk
