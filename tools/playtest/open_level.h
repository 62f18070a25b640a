#pragma once

#include "level/level_manager.h"
#include "playtest/words.h"

namespace bk {

/// Fails the play outside a level.
inline LevelManager& OpenLevel() {
  if (!LevelManager::TryInstance()) throw PlayFailure("no level is open");
  return LevelManager::Instance();
}

}  // namespace bk
