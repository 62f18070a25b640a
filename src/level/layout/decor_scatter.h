#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/content/authored.h"

namespace bk {

class Entity;
class PrefabBrushPalette;
class TileMap;

/// Where one palette's things grow by themselves.
struct ScatterRule {
  Ref<PrefabBrushPalette> palette;
  /// Lower ones get the first pick of the room.
  int order = 0;
  /// On plain ground, or else out in the surround.
  bool onLand = true;
  /// The least and the most cells from the shore; 1 is right beside it.
  Vec2 shoreDistance{1, 99};
  /// The chance of each cell that suits.
  float share = 0;
  /// How much the chance gathers into groves and clearings, from 0 to 1.
  float clumping = 0;
  /// The width and height of what it hides. None of that may be a road or the room of a mark.
  Vec2 size{1};
  /// The least distance from what was scattered before.
  float spacing = 1;

  AUTHORED_RECORD(ScatterRule, palette, order, onLand, shoreDistance, share, clumping, size, spacing)
};

/// Dresses the parts of a level that its rows leave bare. The same rows and seed give the same result.
class DecorScatter {
 public:
  DecorScatter(const TileMap& ground, Entity& parent, int seed);

  void KeepClear(const Rect& area) { _clearAreas.push_back(area); }
  void Apply(const ScatterRule& rule);

 private:
  int ShoreDistance(glm::ivec2 cell) const;
  float Lushness(Vec2 point) const;
  bool HasRoom(Vec2 point, const ScatterRule& rule) const;

  const TileMap& _ground;
  Entity& _parent;
  RandomStream _random;
  Vec2 _grovePhase;
  std::vector<Rect> _clearAreas;
  std::vector<Vec2> _taken;
};

}  // namespace bk
