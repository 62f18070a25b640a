#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/bitmap.h"

namespace bk {

/// A sheet of pixels that triangles are textured from. It reaches the graphics card only when it is drawn. All pages of
/// the standard size can be mixed freely in one draw call.
class AtlasPage : public Object {
 public:
  static constexpr int kStandardSize = 1024;

  /// A band of the page, counted from the top.
  struct Rows {
    int first = 0;
    int count = 0;
  };

  /// Only a picture too large for a standard page gets one of another size.
  glm::ivec2 Size() const { return _size; }
  bool IsStandard() const { return _size == glm::ivec2(kStandardSize); }
  /// Changes whenever the pixels do.
  int Revision() const { return _revision; }
  Rows AllRows() const { return {0, _size.y}; }
  /// A band that holds all that is newer than an earlier revision. It starts and ends on a multiple of four rows.
  virtual Rows RowsChangedSince(int /*revision*/) const { return AllRows(); }
  /// Takes only a band that one of those two has given.
  virtual Bitmap ReadPixels(Rows rows) const = 0;

 protected:
  explicit AtlasPage(glm::ivec2 size) : _size(size) {}

  void NoteChanged() { ++_revision; }

 private:
  glm::ivec2 _size;
  int _revision = 0;
};

/// A page that the build has baked from the art.
class BakedPage final : public AtlasPage {
 public:
  BakedPage(std::filesystem::path file, glm::ivec2 size) : AtlasPage(size), _file(std::move(file)) {}

  Bitmap ReadPixels(Rows rows) const override;

 private:
  std::filesystem::path _file;
};

/// A standard page of white shapes that is filled while the game runs, such as with glyphs.
class CoveragePage final : public AtlasPage {
 public:
  CoveragePage() : AtlasPage(glm::ivec2(kStandardSize)) {}

  /// One byte of opacity a pixel, rows from the top; `at` is counted from the top left. Leave 4 pixels between shapes.
  void Write(glm::ivec2 at, glm::ivec2 size, std::span<const std::uint8_t> coverage);
  void Clear();
  Rows RowsChangedSince(int revision) const override;
  Bitmap ReadPixels(Rows rows) const override;

 private:
  static constexpr int kStripHeight = 16;

  void NoteWritten(Rows rows);

  /// The revision that last wrote to each strip of rows.
  std::array<int, kStandardSize / kStripHeight> _stripRevisions{};
  std::vector<std::uint8_t> _coverage = std::vector<std::uint8_t>(std::size_t{kStandardSize} * kStandardSize);
};

}  // namespace bk
