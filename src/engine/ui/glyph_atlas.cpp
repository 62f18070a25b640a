/*
 * Draws each letter shape once, packs it in rows onto fixed-size pages and answers later requests
 * from a map. A new shape goes from Get through the font and Dropped to Pack, which writes the
 * pixels and works out where they lie on the page and around the pen. Starting over happens only
 * at the first request of a frame, so glyphs handed out during a frame stay good until it ends.
 */
#include "engine/ui/glyph_atlas.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/ui/font.h"

namespace bk {
namespace {

// Blank pixels between neighbours and along the page edges. The quads reach one pixel into them,
// so without a gap they would pick up ink from the next letter.
constexpr int kGap = 4;
constexpr int kPageSize = AtlasPage::kStandardSize;
/// Resizing the window leaves glyphs of old sizes behind. Beyond this many pages the atlas starts over.
constexpr std::size_t kPageBudget = 3;

/// Drags the shape downwards, leaving a trail.
GlyphBitmap Dropped(const GlyphBitmap& source, int drop) {
  GlyphBitmap dropped = source;
  dropped.size.y += drop;
  const auto width = static_cast<std::size_t>(source.size.x);
  dropped.coverage.resize(width * dropped.size.y);
  for (int shift = 1; shift <= drop; ++shift) {
    // Each pass lays the source one row lower and keeps the stronger coverage: a single pixel of 9
    // with a drop of 2 becomes a column of 9, 9, 9. The bearing stays, since the top doesn't move.
    const auto shifted = dropped.coverage.begin() + static_cast<std::ptrdiff_t>(width * shift);
    std::transform(source.coverage.begin(), source.coverage.end(), shifted, shifted, std::ranges::max);
  }
  return dropped;
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Get(const Shape& shape) {
  // Pages count from 0, so this takes effect once a fourth page has been started.
  if (std::exchange(_lastFrame, Time::Frame()) != Time::Frame() && _page >= kPageBudget) StartOver();
  const auto [entry, isNew] = _glyphs.try_emplace(shape);
  if (isNew) {
    const GlyphBitmap bitmap = Font::Instance().Rasterize(shape.code, shape.size, shape.outline);
    // A blank keeps its entry with no page, so it isn't rasterized again.
    if (!bitmap.coverage.empty()) entry->second = Pack(Dropped(bitmap, shape.drop));
  }
  return entry->second;
}

GlyphAtlas::Glyph GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
  const glm::ivec2 cell = bitmap.size + kGap;
  // A 20 by 30 bitmap on an empty page lands at (4, 4) and moves the cursor to x = 24, so the next
  // lands at x = 28. A full row moves the cursor down by its tallest cell.
  if (_cursor.x + cell.x + kGap > kPageSize) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
  if (_cursor.y + cell.y + kGap > kPageSize) {
    ++_page;
    _cursor = {0, 0};
    _rowHeight = 0;
  }
  if (_page == _pages.size()) _pages.push_back(std::make_unique<CoveragePage>());
  const glm::ivec2 at = _cursor + kGap;
  _pages[_page]->Write(at, bitmap.size, bitmap.coverage);
  _cursor.x += cell.x;
  _rowHeight = std::max(_rowHeight, cell.y);

  // The quad takes in a blank pixel all round, so that its edges fade rather than being cut.
  const Vec2 size = Vec2(bitmap.size) + 2.0F;
  const Vec2 upperLeft = Vec2(bitmap.bearing) + Vec2(-1, 1);
  const Vec2 texel = Vec2(at) - 1.0F;
  // The bitmap's top row comes first while the quad's y grows upwards, so the lower left corner
  // takes the larger v.
  return {_pages[_page].get(),
          {upperLeft - Vec2(0, size.y), upperLeft + Vec2(size.x, 0)},
          {(texel + Vec2(0, size.y)) / Vec2(kPageSize), (texel + Vec2(size.x, 0)) / Vec2(kPageSize)}};
}

// The pages themselves are kept and filled again from the first. Clearing the map ends every
// reference that Get has returned.
void GlyphAtlas::StartOver() {
  for (const auto& page : _pages) page->Clear();
  _glyphs.clear();
  _page = 0;
  _cursor = {0, 0};
  _rowHeight = 0;
}

}  // namespace bk
