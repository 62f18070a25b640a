/*
 * Supplies the pixels of atlas pages, from a baked file or from opacity bytes written at run time.
 * Each write raises the page's revision and stamps it on the strips it touches, so a reader that
 * remembers an older revision can fetch just a band with the newer rows.
 */
#include "engine/render/atlas_page.h"

#include <algorithm>
#include <cassert>

#include "platform/log.h"

namespace bk {

Bitmap BakedPage::ReadPixels(Rows /*rows*/) const {
  try {
    Bitmap bitmap = Bitmap::Load(_file);
    if (bitmap.size == Size()) return bitmap;
    Log::Error("The atlas page {} has the wrong size", _file.string());
  } catch (const std::runtime_error& error) {
    Log::Error("Can't load an atlas page: {}", error.what());
  }
  // A page that can't be loaded comes out fully transparent, as new pixels start at zero.
  return Bitmap(Size());
}

void CoveragePage::Write(glm::ivec2 at, glm::ivec2 size, std::span<const std::uint8_t> coverage) {
  assert(at.x >= 0 && at.y >= 0 && at.x + size.x <= kStandardSize && at.y + size.y <= kStandardSize);
  for (std::ptrdiff_t y = 0; y < size.y; ++y) {
    std::copy_n(coverage.begin() + y * size.x, size.x, _coverage.begin() + (at.y + y) * kStandardSize + at.x);
  }
  NoteWritten({at.y, size.y});
}

void CoveragePage::Clear() {
  std::ranges::fill(_coverage, 0);
  NoteWritten(AllRows());
}

void CoveragePage::NoteWritten(Rows rows) {
  NoteChanged();
  for (int y = rows.first; y < rows.first + rows.count; ++y) _stripRevisions[y / kStripHeight] = Revision();
}

AtlasPage::Rows CoveragePage::RowsChangedSince(int revision) const {
  Rows rows;
  for (int y = 0; y < kStandardSize; y += kStripHeight) {
    if (_stripRevisions[y / kStripHeight] <= revision) continue;
    if (rows.count == 0) rows.first = y;
    // Writing rows 20 to 40 stamps the strips at 16 and 32, which gives first 16 and count 32.
    // Unchanged strips between two changed ones are included.
    rows.count = y + kStripHeight - rows.first;
  }
  return rows;
}

Bitmap CoveragePage::ReadPixels(Rows rows) const {
  Bitmap bitmap({kStandardSize, rows.count});
  const auto coverage = _coverage.begin() + std::ptrdiff_t{rows.first} * kStandardSize;
  // White premultiplied by its opacity has four equal bytes: 0x80 becomes 0x80808080.
  std::transform(coverage, coverage + std::ssize(bitmap.pixels), bitmap.pixels.begin(),
                 [](std::uint8_t opacity) { return opacity * 0x01010101U; });
  return bitmap;
}

}  // namespace bk
