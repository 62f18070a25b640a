#pragma once

#include <array>
#include <vector>

#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/render/picture.h"

namespace bk {

/// The colours of one land, and the small things that lie about on it.
class GroundLook final : public Asset {
 public:
  /// Flat pictures strewn over a kind of cell.
  struct Litter {
    std::vector<Picture> sprites;
    /// The share of cells that get one.
    float share = 0;
    float scale = 1;
    Color color;

    AUTHORED_RECORD(Litter, sprites, share, scale, color)
  };

  Color ground;
  Color darkPatch;
  Color lightPatch;
  Color rim;
  Color lip;
  /// Light, base and shade.
  std::array<Color, 3> cliff;
  Color path;
  Color pathEdge;
  /// Light and dark.
  std::array<Color, 2> cobbles;
  Color surround;
  Color surroundPatch;
  /// From the deepest to the shore.
  std::array<Color, 3> shallows;
  Color ripple;
  Color foam;
  /// How much of its colour the surround keeps at night.
  float glow = 0;
  /// How fast the surround moves; water is 1.
  float flow = 1;
  std::vector<Litter> groundLitter;
  std::vector<Litter> pathLitter;

  AUTHORED(GroundLook, Asset, ground, darkPatch, lightPatch, rim, lip, cliff, path, pathEdge, cobbles, surround,
           surroundPatch, shallows, ripple, foam, glow, flow, groundLitter, pathLitter)
};

}  // namespace bk
