#pragma once

#include "core/levels/environment_type.h"
#include "core/state/game_data.h"
#include "engine/render/picture.h"

namespace bk {

/// The land that a level lies in, and its tile on the chapter map.
class LevelTileSpriteData final : public GameData {
 public:
  EnvironmentType GetEnvironmentType() const { return _environmentType; }
  const Picture& Default() const { return _default; }
  const Picture& Completed() const { return _completed; }

 private:
  EnvironmentType _environmentType = EnvironmentType::Grass;
  Picture _default;
  Picture _completed;

  AUTHORED(LevelTileSpriteData, GameData, _environmentType, _default, _completed)
};

}  // namespace bk
