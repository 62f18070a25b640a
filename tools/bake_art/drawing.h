#pragma once

#include <array>
#include <filesystem>
#include <glm/vec2.hpp>
#include <string>

#include "engine/render/bitmap.h"

namespace bk::baker {

/// Every picture has this many pixels around it, and starts on a multiple of it, so that no mipmap mixes two pictures.
inline constexpr int kPadding = 4;

/// One SVG file. Its measures are in pixels of art, from the top left of its canvas.
struct Drawing {
  std::string name;
  /// Changes with the file's text, and names its cached pixels.
  std::string fingerprint;
  glm::vec2 size{0};
  glm::vec2 pivot{0};
  /// Left, top, right, bottom.
  std::array<float, 4> slices{};
  /// The whole canvas as baked, and the part of it that isn't blank, in baked pixels.
  glm::ivec2 canvas{0};
  glm::ivec2 inkedAt{0};
  glm::ivec2 inkedSize{0};

  /// The room that it takes on a page.
  glm::ivec2 PaddedSize() const { return (inkedSize + 3 * kPadding - 1) / kPadding * kPadding; }
};

/// A short name that stands for a text.
std::string Fingerprint(const std::string& text);

/// Measures a drawing, and leaves its padded pixels in `cache` unless they are there already. Throws on a bad file.
Drawing PrepareDrawing(const std::filesystem::path& file, std::string name, const std::filesystem::path& cache);

Bitmap CachedPixels(const Drawing& drawing, const std::filesystem::path& cache);

}  // namespace bk::baker
