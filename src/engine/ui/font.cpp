/*
 * Measures and rasterises characters of one typeface with FreeType. Measures are fractions of the
 * em, so they hold for every size, while bitmaps are made for one pixel size and outline. Both
 * load into the face's single glyph slot, where each load replaces the last, so the results are
 * read or copied out at once.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "platform/startup_error.h"

namespace bk {
namespace {

constexpr const char* kTypeface = "/usr/share/fonts/opentype/cabin/Cabin-Bold.otf";

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{{source.width, source.rows}, {glyph.left, glyph.top}, {}};
  // Rows may be padded, so they are copied one by one. With a width of 5 and a pitch of 8, row 2
  // starts at byte 16 but lands at byte 10 of `coverage`.
  for (int row = 0; row < bitmap.size.y; ++row) {
    const unsigned char* start = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), start, start + source.width);
  }
  return bitmap;
}

}  // namespace

struct Font::Native {
  // The stroker goes before the library it was made with. The face needs no call of its own, as
  // FreeType closes a library's faces along with it.
  ~Native() {
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
};

Font::Font() : _native(std::make_unique<Native>()) {
  Native& n = *_native;
  // Each step needs the ones before it, and the last leaves the "H" in the glyph slot for the cap
  // height below. If one fails, the throw still destroys `_native`, which frees what was opened.
  if (FT_Init_FreeType(&n.library) != 0 || FT_New_Face(n.library, kTypeface, 0, &n.face) != 0 ||
      FT_Stroker_New(n.library, &n.stroker) != 0 || FT_Load_Char(n.face, 'H', FT_LOAD_NO_SCALE) != 0) {
    throw platform::StartupError(std::string("Can't read ") + kTypeface + "; install the package fonts-cabin");
  }
  _capHeight = static_cast<float>(n.face->glyph->metrics.height) / static_cast<float>(n.face->units_per_EM);
}

// Defined here because `Native` is complete only in this file.
Font::~Font() = default;

float Font::Advance(char32_t code) {
  const auto [entry, isNew] = _advances.try_emplace(code);
  FT_Face face = _native->face;
  // Loaded unscaled, in font units: 600 in an em of 1000 gives 0.6. A failed load isn't tried
  // again, since the entry exists from then on.
  if (isNew && FT_Load_Char(face, code, FT_LOAD_NO_SCALE) == 0) {
    entry->second = static_cast<float>(face->glyph->metrics.horiAdvance) / static_cast<float>(face->units_per_EM);
  }
  return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t code, int pixels, float outline) {
  // The font marks a no-break space with a dot.
  if (code == U'\u00A0') return {};
  Native& n = *_native;
  FT_Glyph glyph = nullptr;
  // Getting the glyph comes last, so there is nothing to free when this returns early.
  if (FT_Set_Pixel_Sizes(n.face, 0, static_cast<FT_UInt>(pixels)) != 0 ||
      FT_Load_Char(n.face, code, FT_LOAD_NO_HINTING) != 0 || FT_Get_Glyph(n.face->glyph, &glyph) != 0) {
    return {};
  }
  if (outline > 0) {
    // FreeType takes the radius in 64ths of a pixel: 1.5 becomes 96.
    FT_Stroker_Set(n.stroker, std::lround(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its outer border, a grown shape to lie behind the plain one, and
    // frees the original.
    FT_Glyph_StrokeBorder(&glyph, n.stroker, /*inside=*/0, /*destroy=*/1);
  }
  GlyphBitmap bitmap;
  // On success `glyph` points to the new bitmap glyph, which is what makes the cast valid. On
  // failure it is still the old one, so the call below frees the right one either way.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
    bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

}  // namespace bk
