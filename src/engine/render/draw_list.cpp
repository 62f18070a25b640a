/*
 * Turns pictures, polygons and ground into one vertex list, one index list and a row of batches.
 * The picture methods work out which part of the canvas lands where and end in AddPolygon, which
 * applies the current transform, cuts to the clip and packs the paint into the vertices. Append
 * then extends the last batch or opens a new one. Everything piles up until Reset, which starts
 * the next pass.
 */
#include "engine/render/draw_list.h"

#include <array>

#include "engine/render/atlas_page.h"

namespace bk {
namespace {

using Corner = DrawList::Corner;

/// A convex shape. Cutting it to a rectangle adds at most four corners.
class Polygon {
 public:
  // Room for 16 fits the limits: an outline of 8 grows to at most 12 when it is cut to the inked
  // part, and to 16 when it is cut to the clip. Further corners would be dropped silently.
  void Add(const Corner& corner) {
    if (_count < _corners.size()) _corners[_count++] = corner;
  }
  std::span<Corner> Corners() { return {_corners.data(), _count}; }

  void CutTo(const Rect& rect) {
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return rect.Contains(corner.position); })) return;
    for (const int axis : {0, 1}) {
      KeepSide(axis, rect.min[axis], 1);
      KeepSide(axis, rect.max[axis], -1);
    }
  }

 private:
  // Walks round the edges and keeps what lies on one side of a line. From 2 to 6 with limit 5 and
  // side -1, the distances are 3 and -1, so the share is 0.75 and the new corner sits at 5. A
  // corner right on the line is kept once, as a product of zero adds no cut.
  void KeepSide(int axis, float limit, float side) {
    Polygon kept;
    for (std::size_t i = 0; i < _count; ++i) {
      const Corner& from = _corners[i];
      const Corner& to = _corners[(i + 1) % _count];
      const float fromInside = (from.position[axis] - limit) * side;
      const float toInside = (to.position[axis] - limit) * side;
      if (fromInside >= 0) kept.Add(from);
      if (fromInside * toInside < 0) {
        const float share = fromInside / (fromInside - toInside);
        kept.Add({glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share)});
      }
    }
    *this = kept;
  }

  std::array<Corner, 16> _corners;
  std::size_t _count = 0;
};

// The first share lands in the lowest byte, and 0.5 becomes 128. Values above 1 are capped; zero,
// negative ones and NaN give 0.
std::uint32_t PackBytes(float a, float b, float c, float d) {
  const auto byte = [](float share) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the share is positive, and this runs for every vertex.
    return share > 0 ? static_cast<std::uint32_t>(std::min(share, 1.0F) * 255 + 0.5F) : 0;
  };
  return byte(a) | byte(b) << 8 | byte(c) << 16 | byte(d) << 24;
}

std::uint32_t Pack(Color color) { return PackBytes(color.r, color.g, color.b, color.a); }

Vec2 PointIn(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * share; }
Vec2 ShareOf(const Rect& rect, Vec2 point) { return (point - rect.min) / rect.Size(); }

std::array<Corner, 4> CornersOf(const Rect& rect, const Rect& uv) {
  return {{{rect.min, uv.min},
           {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
           {rect.max, uv.max},
           {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}}};
}

}  // namespace

void DrawList::Reset(const Rect& view) {
  _view = view;
  _transform = {};
  _clip.reset();
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _pages.clear();
}

void DrawList::AddPicture(Picture picture, const Rect& rect, const Paint& paint) {
  // Only the inked part of the canvas is drawn: ink from 0.25 to 0.75 on a rect from 0 to 8 covers
  // 2 to 6.
  const Picture::Data& data = picture.GetData();
  AddQuad(data.page, {PointIn(rect, data.inked.min), PointIn(rect, data.inked.max)}, data.uv, paint);
}

void DrawList::AddPicturePart(Picture picture, const Rect& rect, std::span<const Vec2> outline, const Paint& paint) {
  const Picture::Data& data = picture.GetData();
  Polygon polygon;
  // Corners outside the inked part get a uv beyond its region at first; the cut then brings
  // position and uv back to the edge together.
  for (const Vec2 share : outline) polygon.Add({share, PointIn(data.uv, ShareOf(data.inked, share))});
  polygon.CutTo(data.inked);
  for (Corner& corner : polygon.Corners()) corner.position = PointIn(rect, corner.position);
  AddPolygon(data.page, polygon.Corners(), paint);
}

/// Stretches a region of the canvas, given in shares of it, over `rect`.
void DrawList::AddPictureRegion(Picture picture, const Rect& rect, const Rect& region, const Paint& paint) {
  const Picture::Data& data = picture.GetData();
  const Rect shown{glm::max(region.min, data.inked.min), glm::min(region.max, data.inked.max)};
  if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) return;
  // Carries the shown part over by its share of `from`. With a region of 0 to 0.5 and ink from
  // 0.25 to 1, 0.25 to 0.5 is shown: the second half of the rect, but the first third of the uv.
  const auto within = [&](const Rect& from, const Rect& to) {
    return Rect{PointIn(to, ShareOf(from, shown.min)), PointIn(to, ShareOf(from, shown.max))};
  };
  AddQuad(data.page, within(region, rect), within(data.inked, data.uv), paint);
}

void DrawList::AddSliced(Picture picture, const Rect& rect, float unitsPerPixel, const Paint& paint) {
  if (!picture.IsSliced()) return AddPicture(picture, rect, paint);
  if (rect.Size().x <= 0 || rect.Size().y <= 0) return;

  const Slices& slices = picture.GetSlices();
  const Vec2 low(slices.left, slices.bottom);
  const Vec2 high(slices.right, slices.top);
  // Both ways shrink alike, so that round corners stay round.
  const Vec2 fitting = rect.Size() / glm::max(low + high, 1e-3F);
  // Borders of 10 and 10 pixels at 1 unit each don't fit into 15 units, so the scale drops to 0.75
  // and each takes 7.5.
  const float scale = std::min({unitsPerPixel, fitting.x, fitting.y});
  const std::array<Vec2, 4> places{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  // Borders that meet still leave a sliver to stretch between them.
  const Vec2 middleStart = low / picture.Size();
  const Vec2 middleEnd = glm::max(1.0F - high / picture.Size(), middleStart + 1e-3F);
  const std::array<Vec2, 4> shares{Vec2(0), middleStart, middleEnd, Vec2(1)};
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      const auto cell = [&](const auto& lines) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      };
      AddPictureRegion(picture, cell(places), cell(shares), paint);
    }
  }
}

void DrawList::AddTiled(Picture picture, const Rect& rect, float unitsPerPixel, const Paint& paint) {
  if (!picture) return AddPicture(picture, rect, paint);
  const Vec2 tile = picture.Size() * unitsPerPixel;
  // The small allowance keeps rounding from adding a sliver: 3.0004 tiles count as 3, while 2.5
  // count as 3 with the last one cut to half.
  const glm::ivec2 count = glm::ceil(rect.Size() / tile - 1e-3F);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      const Rect place{rect.min + tile * Vec2(x, y), glm::min(rect.min + tile * Vec2(x + 1, y + 1), rect.max)};
      AddPictureRegion(picture, place, {{0, 0}, place.Size() / tile}, paint);
    }
  }
}

void DrawList::AddQuad(const AtlasPage* page, const Rect& rect, const Rect& uv, const Paint& paint) {
  AddPolygon(page, CornersOf(rect, uv), paint);
}

void DrawList::AddPolygon(const AtlasPage* page, std::span<const Corner> corners, const Paint& paint) {
  if (paint.color.a <= 0) return;
  Polygon polygon;
  // Transformed before the cut, because the clip is given in the pass's space.
  for (const Corner& corner : corners) polygon.Add({_transform.Point(corner.position), corner.uv});
  if (_clip) polygon.CutTo(*_clip);
  if (polygon.Corners().size() < 3) return;

  // Additive blending, night and the other effects travel in the vertices and don't split a batch;
  // Multiply and an oversized page do.
  Append(
      polygon.Corners(),
      {.color = Pack(paint.color),
       .flash = Pack(paint.flash),
       .effects = PackBytes(paint.night, paint.greyscale ? 1 : 0, paint.freeze, paint.blend == Blend::Additive ? 1 : 0),
       .page = PageIndex(page)},
      {.shading = paint.blend == Blend::Multiply ? Shading::MultipliedPictures : Shading::Pictures,
       .oversizedPage = page && !page->IsStandard() ? page : nullptr});
}

void DrawList::AddGround(const TileMap& map, Shading shading, const Rect& rect) {
  // The uv keeps the map's own coordinates, while the position is transformed.
  auto corners = CornersOf(rect, rect);
  for (Corner& corner : corners) corner.position = _transform.Point(corner.position);
  Append(corners, {.page = kNoPage}, {.shading = shading, .map = &map});
}

void DrawList::Append(std::span<const Corner> corners, Vertex vertex, const Batch& kind) {
  const auto traits = [](const Batch& batch) { return std::tuple(batch.shading, batch.oversizedPage, batch.map); };
  // Only the last batch is tried, since joining an earlier one would change the drawing order.
  if (_batches.empty() || traits(_batches.back()) != traits(kind)) {
    _batches.push_back(kind);
    _batches.back().firstIndex = _indices.size();
  }

  const auto first = static_cast<std::uint32_t>(_vertices.size());
  for (const Corner& corner : corners) {
    vertex.corner = corner;
    _vertices.push_back(vertex);
  }
  // A fan about the first corner: four corners from 8 on give 8, 9, 10 and 8, 10, 11.
  for (std::uint32_t last = first + 2; last < _vertices.size(); ++last) {
    for (const std::uint32_t index : {first, last - 1, last}) _indices.push_back(index);
  }
  _batches.back().indexCount = _indices.size() - _batches.back().firstIndex;
}

std::int32_t DrawList::PageIndex(const AtlasPage* page) {
  if (!page) return kNoPage;
  const auto index = std::ranges::find(_pages, page) - _pages.begin();
  if (index == std::ssize(_pages)) _pages.push_back(page);
  return static_cast<std::int32_t>(index);
}

}  // namespace bk
