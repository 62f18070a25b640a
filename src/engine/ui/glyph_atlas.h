#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/service.h"
#include "engine/render/atlas_page.h"

namespace bk {

struct GlyphBitmap;

/// Letters drawn at the sizes that they are shown at, each when it is first needed.
class GlyphAtlas : public Service<GlyphAtlas> {
 public:
  /// Lengths are in pixels. With an outline or a drop it is the ink that lies beneath the letter.
  struct Shape {
    char32_t code = 0;
    int size = 0;
    float outline = 0;
    int drop = 0;

    bool operator<(const Shape& other) const {
      return std::tie(code, size, outline, drop) < std::tie(other.code, other.size, other.outline, other.drop);
    }
  };
  struct Glyph {
    /// None for a blank.
    const AtlasPage* page = nullptr;
    /// In pixels from the pen.
    Rect quad;
    Rect uv;
  };

  /// Good until the end of the frame.
  const Glyph& Get(const Shape& shape);

 private:
  Glyph Pack(const GlyphBitmap& bitmap);
  void StartOver();

  std::map<Shape, Glyph> _glyphs;
  std::vector<std::unique_ptr<CoveragePage>> _pages;
  std::size_t _page = 0;
  glm::ivec2 _cursor{0};
  int _rowHeight = 0;
  long _lastFrame = 0;
};

}  // namespace bk
