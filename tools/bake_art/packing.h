#pragma once

#include <vector>

#include "bake_art/drawing.h"

namespace bk::baker {

struct Placement {
  const Drawing* drawing;
  /// The top left of its padding.
  glm::ivec2 at;
};

struct PagePlan {
  glm::ivec2 size;
  std::vector<Placement> placements;
};

/// Lays the drawings out on pages. A folder that fills more than a page gets pages of its own, so that a scene which
/// shows nothing of it never loads them; the small folders share.
std::vector<PagePlan> Pack(const std::vector<Drawing>& drawings);

}  // namespace bk::baker
