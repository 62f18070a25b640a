#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/service.h"

namespace bk {

/// One letter's coverage, top row first.
struct GlyphBitmap {
  glm::ivec2 size{0};
  /// From the pen to the upper left corner, in pixels.
  glm::ivec2 bearing{0};
  std::vector<std::uint8_t> coverage;
};

/// The game's typeface. Lengths are shares of the font size. It needs no window.
class Font : public Service<Font> {
 public:
  /// Throws StartupError when the typeface isn't installed.
  Font();
  ~Font();

  /// From this letter's pen position to that of the next.
  float Advance(char32_t code);
  float CapHeight() const { return _capHeight; }
  /// The letter at a font size in pixels, swollen all round by `outline` pixels.
  GlyphBitmap Rasterize(char32_t code, int pixels, float outline);

 private:
  struct Native;

  std::unique_ptr<Native> _native;
  std::unordered_map<char32_t, float> _advances;
  float _capHeight = 0;
};

}  // namespace bk
