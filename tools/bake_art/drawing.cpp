/*
 * Turns an SVG's text into measures, a rectangle of ink and cached pixels. PrepareDrawing
 * fingerprints the name and text, measures the root element, then looks in the cache under that
 * fingerprint. On a miss it rasterises the canvas, finds the ink, and saves the padded cut-out.
 * CachedPixels loads that file later, so PrepareDrawing must have run with the same cache folder.
 */
#include "bake_art/drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <fstream>
#include <glm/common.hpp>
#include <memory>
#include <sstream>
#include <vector>

namespace bk::baker {
namespace {

/// Raise it when the same file would be baked differently.
constexpr int kRecipe = 1;
constexpr float kUsualDensity = 2;
constexpr int kLargestSide = 4000;

/// The numbers in an attribute of the root element; `fallback` says how many there must be.
std::vector<float> RootNumbers(const std::string& svg, const std::string& attribute, std::vector<float> fallback) {
  const std::size_t root = svg.find("<svg");
  const std::size_t at = svg.find(attribute + "=\"", root);
  // An attribute beyond the root's closing bracket belongs to a child. Without a root both
  // searches find nothing, and the fallback stands.
  if (at == std::string::npos || at > svg.find('>', root)) return fallback;

  const std::size_t start = at + attribute.size() + 2;
  std::string text = svg.substr(start, svg.find('"', start) - start);
  std::ranges::replace(text, ',', ' ');
  std::istringstream numbers(text);
  // A failed read sticks to the stream, so the one check below covers a missing or malformed
  // number. Surplus numbers are ignored.
  for (float& number : fallback) numbers >> number;
  if (!numbers) throw std::runtime_error(fmt::format("{} needs {} number(s)", attribute, fallback.size()));
  return fallback;
}

void ReadMeasures(const std::string& svg, Drawing& drawing) {
  const auto box = RootNumbers(svg, "viewBox", {0, 0, 0, 0});
  // The usual pivot is the middle of the bottom edge: a viewBox of 10 20 100 50 gives (60, 70), or
  // (50, 50) once the box's corner is taken off below.
  const auto pivot = RootNumbers(svg, "data-pivot", {box[0] + box[2] / 2, box[1] + box[3]});
  drawing.size = {box[2], box[3]};
  drawing.pivot = {pivot[0] - box[0], pivot[1] - box[1]};
  std::ranges::copy(RootNumbers(svg, "data-slice", {0, 0, 0, 0}), drawing.slices.begin());

  const glm::vec2 canvas = glm::ceil(drawing.size * RootNumbers(svg, "data-density", {kUsualDensity})[0]);
  // A missing viewBox leaves a size of zero and is caught here, before Rasterise divides by it.
  if (std::min(canvas.x, canvas.y) < 1 || std::max(canvas.x, canvas.y) > kLargestSide) {
    throw std::runtime_error(fmt::format("needs a viewBox that bakes to between 1 and {} pixels a side", kLargestSide));
  }
  drawing.canvas = canvas;
}

Bitmap Rasterise(const std::string& svg, const Drawing& drawing) {
  Bitmap bitmap(drawing.canvas);
  // Cairo draws straight into the bitmap's memory without owning it, so the bitmap must outlive
  // the surface.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.size.x, bitmap.size.y, bitmap.size.x * 4),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
  // The canvas was rounded up, so the density won't do here: a width of 100.3 at density 2 bakes
  // to 201 pixels, and only 201 / 100.3 fills them.
  const glm::vec2 scale = glm::vec2(drawing.canvas) / drawing.size;
  cairo_scale(cairo.get(), scale.x, scale.y);

  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  const RsvgRectangle viewport{0, 0, drawing.size.x, drawing.size.y};
  if (!handle || !rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
  }
  cairo_surface_flush(surface.get());

  // Cairo's pixels are premultiplied already, but have blue in the lowest byte.
  for (auto& pixel : bitmap.pixels) pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
  return bitmap;
}

void FindInk(const Bitmap& bitmap, Drawing& drawing) {
  glm::ivec2 low = bitmap.size;
  glm::ivec2 high(0);
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      if (bitmap.At({x, y}) == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x + 1, y + 1});
    }
  }
  // Filtering softens the outline into the blank beside it.
  constexpr int kFringe = 2;
  // `high` is one past the last ink. Ink on 10 to 19 starts at 8 and measures 22 - 8 = 14. A blank
  // canvas keeps a corner of at most 2 by 2, so no size is zero.
  drawing.inkedAt = glm::max(glm::min(low, high) - kFringe, 0);
  drawing.inkedSize = glm::min(high + kFringe, bitmap.size) - drawing.inkedAt;
}

/// The padding repeats the canvas's edge, so that pictures that are laid side by side show no seam.
Bitmap CutOut(const Bitmap& canvas, const Drawing& drawing) {
  Bitmap padded(drawing.PaddedSize());
  for (int y = 0; y < padded.size.y; ++y) {
    for (int x = 0; x < padded.size.x; ++x) {
      padded.At({x, y}) = canvas.At(glm::clamp(drawing.inkedAt + glm::ivec2(x, y) - kPadding, {0, 0}, canvas.size - 1));
    }
  }
  return padded;
}

}  // namespace

std::string Fingerprint(const std::string& text) {
  // Raising the recipe renames every cached drawing and, through PageName, every page.
  return fmt::format("{:016x}", std::hash<std::string>()(fmt::format("{} {}", kRecipe, text)));
}

Drawing PrepareDrawing(const std::filesystem::path& file, std::string name, const std::filesystem::path& cache) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  const std::string svg = text.str();

  Drawing drawing;
  drawing.fingerprint = Fingerprint(name + svg);
  drawing.name = std::move(name);
  ReadMeasures(svg, drawing);

  // The ink's place is written last, so it also says that the pixels are whole.
  const auto inkFile = cache / (drawing.fingerprint + ".ink");
  auto& at = drawing.inkedAt;
  auto& size = drawing.inkedSize;
  // A missing or cut-short file fails the read, and FindInk then overwrites whatever had been
  // read.
  if (std::ifstream(inkFile) >> at.x >> at.y >> size.x >> size.y) return drawing;

  const Bitmap canvas = Rasterise(svg, drawing);
  FindInk(canvas, drawing);
  CutOut(canvas, drawing).Save(cache / (drawing.fingerprint + ".pixels"));
  std::ofstream(inkFile) << fmt::format("{} {} {} {}\n", at.x, at.y, size.x, size.y);
  return drawing;
}

Bitmap CachedPixels(const Drawing& drawing, const std::filesystem::path& cache) {
  return Bitmap::Load(cache / (drawing.fingerprint + ".pixels"));
}

}  // namespace bk::baker
