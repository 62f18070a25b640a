#pragma once

#include "engine/render/draw_list.h"

namespace bk {

/// What an object's drawing inherits from the widgets on it and above it. Places are in the canvas's world.
struct Brush {
  Paint PaintFor(Color color) const { return {.color = color * tint, .greyscale = greyscale}; }

  Color tint;
  bool greyscale = false;
  Vec2 offset{0};
  std::optional<Rect> clip;
};

}  // namespace bk
