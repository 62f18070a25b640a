#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/volume.h"

namespace bk {

/// All that one picture of the game is made of.
struct Frame {
  glm::ivec2 size{1};
  Color background;
  Grading grading;
  /// Whether the scene has a volume, which may bring the night later on.
  bool mayDarken = false;
  /// Game time, which moves the surround.
  double time = 0;
  DrawList lights;
  DrawList world;
  DrawList screen;

  std::array<const DrawList*, 3> Passes() const { return {&lights, &world, &screen}; }
};

}  // namespace bk
