/*
 * Keeps atlas pages in the layers of two texture arrays, one for colors with smaller levels and
 * one, at half size, for a mask of glowing pixels. Hold takes all the pages that are needed at
 * once, marks the layers that have them and uploads what is new or changed. After that LayerOf
 * tells where a page lies, and Bind selects both arrays for drawing.
 */
#include "engine/render/gl/page_array.h"

#include <algorithm>

namespace bk::gl {
namespace {

/// As many as the padding between baked pictures allows.
constexpr int kLevels = 3;
/// #fff08c: windows, flames and eyes.
constexpr std::uint32_t kGlowingPixel = 0xff8cf0ff;

/// One value for each block of two by two pixels.
template <class T, class Merge>
std::vector<T> MergeBlocks(const Bitmap& bitmap, Merge merge) {
  // Both sides of the bitmap must be even, since each step reads two pixels across and two rows
  // down.
  std::vector<T> merged(bitmap.pixels.size() / 4);
  T* next = merged.data();
  const std::ptrdiff_t width = bitmap.size.x;
  for (int y = 0; y < bitmap.size.y; y += 2) {
    const std::uint32_t* row = bitmap.pixels.data() + y * width;
    for (int x = 0; x < width; x += 2) *next++ = merge(row[x], row[x + 1], row[x + width], row[x + width + 1]);
  }
  return merged;
}

Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half(bitmap.size / 2);
  half.pixels = MergeBlocks<std::uint32_t>(bitmap, [](auto... pixels) {
    // Two channels at a time, with room between them to carry.
    constexpr std::uint32_t kAlternate = 0x00ff00ff;
    // Adds 2 to each channel so that the division by 4 rounds: 1 + 1 + 1 + 0 gives 1, not 0. Four
    // times 255 and 2 make 1022, which fits in the 16 bits a channel has here.
    constexpr std::uint32_t kRounding = 0x00020002;
    return ((kRounding + ... + (pixels & kAlternate)) >> 2 & kAlternate) |
           ((kRounding + ... + (pixels >> 8 & kAlternate)) >> 2 & kAlternate) << 8;
  });
  return half;
}

// One glowing pixel in a block gives 128, and two or more give 255.
std::vector<std::uint8_t> GlowMask(const Bitmap& bitmap) {
  return MergeBlocks<std::uint8_t>(
      bitmap, [](auto... pixels) { return std::min(255, 128 * (0 + ... + (pixels == kGlowingPixel))); });
}

}  // namespace

PageArray::PageArray(glm::ivec2 size, std::size_t capacity) : _size(size), _layers(capacity) {
  const auto layers = static_cast<GLsizei>(capacity);
  gl::Bind(Unit::Pages, GL_TEXTURE_2D_ARRAY, _colors);
  // This storage cannot be resized, so more layers take a new PageArray.
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, kLevels, GL_RGBA8, size.x, size.y, layers);
  SetSampling(GL_TEXTURE_2D_ARRAY, GL_CLAMP_TO_EDGE, GL_LINEAR_MIPMAP_NEAREST);
  gl::Bind(Unit::Glow, GL_TEXTURE_2D_ARRAY, _glow);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_R8, size.x / 2, size.y / 2, layers);
  SetSampling(GL_TEXTURE_2D_ARRAY, GL_CLAMP_TO_EDGE);
}

std::size_t PageArray::Bytes() const {
  const std::size_t pixels = _layers.size() * _size.x * _size.y;
  std::size_t bytes = pixels / 4;
  // The product comes before the shift. For 1024 pixels the levels take 4096, 1024 and 256 bytes,
  // besides 256 for the glow.
  for (int level = 0; level < kLevels; ++level) bytes += 4 * pixels >> 2 * level;
  return bytes;
}

// A page that is not held gives the number of layers, which is no valid layer.
int PageArray::LayerOf(const AtlasPage* page) const {
  return static_cast<int>(std::ranges::find(_layers, page, [](const Layer& layer) { return layer.page.Get(); }) -
                          _layers.begin());
}

void PageArray::Hold(std::span<const AtlasPage* const> pages) {
  ++_uses;
  // All wanted layers are marked before any is replaced; otherwise a new page could push out one
  // that this frame still needs. This holds as long as there are no more pages than layers.
  for (Layer& layer : _layers) {
    if (std::ranges::find(pages, layer.page.Get()) != pages.end()) layer.lastUse = _uses;
  }
  for (const AtlasPage* page : pages) {
    auto layer = _layers.begin() + LayerOf(page);
    const bool held = layer != _layers.end();
    if (held && layer->revision == page->Revision()) continue;
    // A page that is already held sends only the rows that changed.
    const AtlasPage::Rows rows = held ? page->RowsChangedSince(layer->revision) : page->AllRows();
    if (!held) layer = std::ranges::min_element(_layers, {}, &Layer::lastUse);
    *layer = {page, page->Revision(), _uses};
    Upload(static_cast<int>(layer - _layers.begin()), *page, rows);
  }
}

void PageArray::Upload(int layer, const AtlasPage& page, AtlasPage::Rows rows) const {
  Bitmap bitmap = page.ReadPixels(rows);
  const auto send = [layer](int level, int top, glm::ivec2 size, GLenum format, const void* data) {
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, top, layer, size.x, size.y, 1, format, GL_UNSIGNED_BYTE, data);
  };
  // Rows of the mask have one byte a pixel, so their length need not be a multiple of 4, which
  // OpenGL assumes by default.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::Bind(Unit::Glow, GL_TEXTURE_2D_ARRAY, _glow);
  // Taken before the bitmap is halved, because blending would change the exact color that the mask
  // looks for.
  send(0, rows.first / 2, bitmap.size / 2, GL_RED, GlowMask(bitmap).data());
  gl::Bind(Unit::Pages, GL_TEXTURE_2D_ARRAY, _colors);
  for (int level = 0; level < kLevels; ++level) {
    if (level > 0) bitmap = Halved(bitmap);
    // The first row has to be a multiple of 4 to stay exact at the last level: row 8 becomes 4 and
    // then 2.
    send(level, rows.first >> level, bitmap.size, GL_RGBA, bitmap.pixels.data());
  }
}

// All page arrays share these two units, so the right one must be bound before each draw.
void PageArray::Bind() const {
  gl::Bind(Unit::Pages, GL_TEXTURE_2D_ARRAY, _colors);
  gl::Bind(Unit::Glow, GL_TEXTURE_2D_ARRAY, _glow);
}

}  // namespace bk::gl
