#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/picture.h"

namespace bk {

class TileMap;

/// `Multiply` costs a draw call wherever it alternates with the others, so keep it to a sorting layer of its own.
enum class Blend : std::uint8_t { Normal, Additive, Multiply };

/// How a shape is coloured. Shapes of different paints share a draw call.
struct Paint {
  Color color;
  Blend blend = Blend::Normal;
  /// How much of the night's darkness falls on it, from 0 (unlit) to 1.
  float night = 0;
  bool greyscale = false;
  /// How far it is turned to ice, from 0 to 1.
  float freeze = 0;
  /// A colour that covers the picture's own, by as much as its alpha says.
  Color flash{1, 1, 1, 0};
};

/// The triangles of one pass, in drawing order, gathered into as few draw calls as possible. It needs no window.
/// Wherever a picture is asked for, none gives a plain fill.
class DrawList {
 public:
  struct Corner {
    Vec2 position;
    /// A share of the page, from its top left.
    Vec2 uv;
  };
  struct Vertex {
    Corner corner;
    std::uint32_t color;
    std::uint32_t flash;
    /// A byte each: night, greyscale, freeze, additive.
    std::uint32_t effects;
    /// An index into `Pages`, or `kNoPage`.
    std::int32_t page;
  };
  enum class Shading : std::uint8_t { Pictures, MultipliedPictures, OpenSurround, Shallows, Cliff, Land };
  /// One draw call.
  struct Batch {
    Shading shading = Shading::Pictures;
    const AtlasPage* oversizedPage = nullptr;
    const TileMap* map = nullptr;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
  };

  static constexpr std::int32_t kNoPage = -1;

  /// Empties the list for a pass that shows `view`.
  void Reset(const Rect& view);
  /// What the pass shows, in its own space: world units, or pixels for the screen.
  const Rect& View() const { return _view; }

  /// Takes the shapes that follow from their own space to the pass's.
  void SetTransform(const Affine& transform) { _transform = transform; }
  /// Cuts the shapes that follow to a rectangle of the pass's space. It costs no draw call.
  void SetClip(const std::optional<Rect>& clip) { _clip = clip; }
  const std::optional<Rect>& Clip() const { return _clip; }

  /// Stretches the picture's whole canvas over `rect`.
  void AddPicture(Picture picture, const Rect& rect, const Paint& paint);
  /// The same, but only within a convex outline of at most 8 points, given as shares of `rect` from its lower left.
  void AddPicturePart(Picture picture, const Rect& rect, std::span<const Vec2> outline, const Paint& paint);
  /// Nine-slice: the borders keep `unitsPerPixel` for each pixel of art, and shrink only when `rect` is too small.
  void AddSliced(Picture picture, const Rect& rect, float unitsPerPixel, const Paint& paint);
  /// Repeats the picture from the lower left of `rect`.
  void AddTiled(Picture picture, const Rect& rect, float unitsPerPixel, const Paint& paint);
  /// `uv.min` goes to the lower left corner and `uv.max` to the upper right.
  void AddQuad(const AtlasPage* page, const Rect& rect, const Rect& uv, const Paint& paint);
  /// A convex shape of at most 12 corners.
  void AddPolygon(const AtlasPage* page, std::span<const Corner> corners, const Paint& paint);
  /// A part of a tile map, in the map's own space, for one of the ground's shadings.
  void AddGround(const TileMap& map, Shading shading, const Rect& rect);

  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const std::uint32_t> Indices() const { return _indices; }
  std::span<const Batch> Batches() const { return _batches; }
  std::span<const AtlasPage* const> Pages() const { return _pages; }

 private:
  void AddPictureRegion(Picture picture, const Rect& rect, const Rect& region, const Paint& paint);
  void Append(std::span<const Corner> corners, Vertex vertex, const Batch& kind);
  std::int32_t PageIndex(const AtlasPage* page);

  Rect _view;
  Affine _transform;
  std::optional<Rect> _clip;
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Batch> _batches;
  std::vector<const AtlasPage*> _pages;
};

}  // namespace bk
