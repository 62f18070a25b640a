/*
 * Stores a bitmap as runs of equal pixels and reads it back. Save folds the pixels into words in
 * memory and writes them in one go; Load reads all words and accepts them only if the runs fill
 * the bitmap exactly. Both use the machine's own byte order.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <fstream>

namespace bk {
namespace {

// The file is a list of words: the width and the height, then a count and a pixel for each run.
using Words = std::vector<std::uint32_t>;

constexpr std::uint32_t kLargestSide = 4096;

std::streamsize ByteCount(const Words& words) { return std::ssize(words) * std::streamsize{sizeof(words[0])}; }

}  // namespace

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  const auto damaged = [&] { return std::runtime_error(file.string() + " is damaged"); };
  Words words(std::filesystem::file_size(file) / sizeof(std::uint32_t));
  std::ifstream stream(file, std::ios::binary);
  stream.read(reinterpret_cast<char*>(words.data()), ByteCount(words));
  if (!stream || words.size() < 2 || std::max(words[0], words[1]) > kLargestSide) throw damaged();

  Bitmap bitmap({words[0], words[1]});
  std::size_t filled = 0;
  for (std::size_t i = 2; i + 1 < words.size(); i += 2) {
    // Compared with the room left, because adding the run to `filled` could wrap around where
    // sizes have 32 bits.
    if (words[i] > bitmap.pixels.size() - filled) throw damaged();
    std::fill_n(bitmap.pixels.data() + filled, words[i], words[i + 1]);
    filled += words[i];
  }
  if (filled != bitmap.pixels.size()) throw damaged();
  return bitmap;
}

void Bitmap::Save(const std::filesystem::path& file) const {
  Words words{static_cast<std::uint32_t>(size.x), static_cast<std::uint32_t>(size.y)};
  for (auto run = pixels.begin(); run != pixels.end();) {
    const auto end = std::find_if(run, pixels.end(), [&](std::uint32_t pixel) { return pixel != *run; });
    // Pixels a, a, a, b become 3, a, 1, b.
    words.insert(words.end(), {static_cast<std::uint32_t>(end - run), *run});
    run = end;
  }

  const auto unfinished = std::filesystem::path(file) += ".new";
  std::ofstream stream(unfinished, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(words.data()), ByteCount(words));
  stream.close();
  // Checked after closing, since buffered bytes may fail to be written only then. On failure the
  // rename is skipped and an older file stays as it was.
  if (!stream) throw std::runtime_error("Can't write " + file.string());
  std::filesystem::rename(unfinished, file);
}

}  // namespace bk
