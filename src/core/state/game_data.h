#pragma once

#include "engine/content/asset.h"

namespace bk {

/// The common root of the game's data assets.
class GameData : public Asset {
  AUTHORED(GameData, Asset)
};

}  // namespace bk
