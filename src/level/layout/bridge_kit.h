#pragma once

#include "engine/content/template.h"

namespace bk {

class TileMap;

/// The pieces that bridges are put together from, one cell at a time.
struct BridgeKit {
  /// Lays a deck on every bridge cell, with rails along the open sides and posts where they end.
  void BuildBridges(const TileMap& ground, Entity& parent) const;

  Template<> deckEastWest;
  Template<> deckNorthSouth;
  Template<> railEastWest;
  Template<> railNorthSouth;
  Template<> post;

  AUTHORED_RECORD(BridgeKit, deckEastWest, deckNorthSouth, railEastWest, railNorthSouth, post)
};

}  // namespace bk
