#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <vector>

namespace bk {

/// Premultiplied RGBA pixels, red in the lowest byte, rows from the top. Its file is run-length coded: flat art shrinks
/// well that way, and a page loads within a frame. Loading and saving throw when they fail.
struct Bitmap {
  explicit Bitmap(glm::ivec2 extent) : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y) {}

  static Bitmap Load(const std::filesystem::path& file);
  /// The file appears whole or not at all.
  void Save(const std::filesystem::path& file) const;

  std::uint32_t& At(glm::ivec2 at) { return pixels[static_cast<std::size_t>(at.y) * size.x + at.x]; }
  std::uint32_t At(glm::ivec2 at) const { return pixels[static_cast<std::size_t>(at.y) * size.x + at.x]; }

  glm::ivec2 size;
  std::vector<std::uint32_t> pixels;
};

}  // namespace bk
