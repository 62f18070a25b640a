#pragma once

#include "engine/base/random.h"

namespace bk {

/// Draws that are the same whenever they are asked of the same cell, for scenery that is laid out but never stored.
inline RandomStream CellRandom(glm::ivec2 cell, std::uint64_t salt = 0) {
  const auto bits = [](int value) { return std::uint64_t{static_cast<std::uint32_t>(value)}; };
  return RandomStream(RandomStream(bits(cell.x) << 32 | bits(cell.y)).NextBits() + salt);
}

}  // namespace bk
