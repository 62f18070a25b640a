#include "engine/render/atlas_page.h"

#include <algorithm>
#include <cassert>

#include "platform/log.h"

namespace bk {

Bitmap BakedPage::ReadPixels() const {
  try {
    Bitmap bitmap = Bitmap::Load(_file);
    if (bitmap.size == Size()) return bitmap;
    Log::Error("The atlas page {} has the wrong size", _file.string());
  } catch (const std::runtime_error& error) {
    Log::Error("Can't load an atlas page: {}", error.what());
  }
  return Bitmap(Size());
}

void CoveragePage::Write(glm::ivec2 at, glm::ivec2 size, std::span<const std::uint8_t> coverage) {
  assert(at.x >= 0 && at.y >= 0 && at.x + size.x <= kStandardSize && at.y + size.y <= kStandardSize);
  for (std::ptrdiff_t y = 0; y < size.y; ++y) {
    std::copy_n(coverage.begin() + y * size.x, size.x, _coverage.begin() + (at.y + y) * kStandardSize + at.x);
  }
  NoteChanged();
}

void CoveragePage::Clear() {
  std::ranges::fill(_coverage, 0);
  NoteChanged();
}

Bitmap CoveragePage::ReadPixels() const {
  Bitmap bitmap(Size());
  for (std::size_t i = 0; i < _coverage.size(); ++i) bitmap.pixels[i] = _coverage[i] * 0x01010101U;
  return bitmap;
}

}  // namespace bk
