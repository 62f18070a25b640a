/*
 * Sets a string in its rectangle and draws it as quads from the glyph atlas. Layout fits it to the
 * actual rectangle and NaturalSize to a width with endless height; each has its own cache, or the
 * two would keep evicting each other. Draw picks a raster size from the layout's font size and the
 * scale on screen, then adds the ink and the letters. LineStart places lines for both the drawing
 * and the caret.
 */
#include "engine/ui/text.h"

#include "engine/content/register.h"
#include "engine/render/screen.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/glyph_atlas.h"

namespace bk {
namespace {

constexpr float kDefaultShrink = 0.6F;
constexpr float kSmallestRaster = 8;
constexpr float kLargestRaster = 256;

/// Text that rests at the screen canvas's scale is drawn pixel for pixel. Text that is zoomed or tweened passes through
/// many sizes, so it makes do with a few, each a little too large.
int RasterSize(float pixels, bool atRest) {
  const float size = std::clamp(pixels, kSmallestRaster, kLargestRaster);
  // Sizes in motion round up to half powers of two: 20 pixels become 2^4.5, so a raster of 23,
  // where text at rest gets 20.
  return static_cast<int>(std::lround(atRest ? size : std::exp2(std::ceil(std::log2(size) * 2) / 2)));
}

}  // namespace

REGISTER_TYPE(Text)

std::string Text::GetText() const { return _key ? _key->Resolve() : _text; }

void Text::SetText(std::string text) {
  // With a key the comparison proves nothing, since `_text` isn't what is shown.
  if (!_key && text == _text) return;
  _key.reset();
  _text = std::move(text);
  GetRectTransform().Refresh();
}

void Text::SetFontSize(float size) {
  _size = size;
  GetRectTransform().Refresh();
}

// The text is resolved on every call and compared, so a key that resolves to something new is
// noticed without a signal. The result lives in the cache, and the next call with another text or
// box overwrites it.
const TextLayout& Text::SetIn(Vec2 box, CachedLayout& cache) const {
  const float minSize = std::max(_minSize.value_or(_size * kDefaultShrink), 1.0F);
  const Typesetting settings{box, _size, minSize, _lineHeight, _wrap, _ellipsis, _colorTags};
  std::string text = GetText();
  if (text != cache.text || settings != cache.settings) {
    cache.layout = TextLayout::Set(text, settings, Font::Instance());
    cache.text = std::move(text);
    cache.settings = settings;
  }
  return cache.layout;
}

const TextLayout& Text::Layout() const { return SetIn(GetRectTransform().Size(), _shown); }

std::optional<Vec2> Text::NaturalSize(std::optional<float> width) const {
  // Without a width nothing wraps or shrinks. With one, the text may still shrink, for instance
  // when a word would have to break.
  return SetIn({width.value_or(kInfinity), kInfinity}, _natural).extent;
}

Vec2 Text::LineStart(const TextLayout& layout, std::size_t line) const {
  const Rect rect = GetRectTransform().LocalRect();
  // A line that doesn't exist has no width, which gives the caret of an empty text its place.
  const float width = line < layout.lines.size() ? layout.lines[line].width * layout.fontSize : 0;
  const Vec2 block(width, std::max(layout.extent.y, layout.fontSize));
  const Vec2 lowerLeft = rect.min + (rect.Size() - block) * _align.value;
  // Lines count down from the top of the block. At size 10 and line height 1.15 two lines make
  // 21.5, with their middles at 16.5 and 5.
  return lowerLeft + Vec2(0, block.y - (0.5F + static_cast<float>(line) * _lineHeight) * layout.fontSize);
}

Vec2 Text::CaretPosition(std::size_t index) const {
  const TextLayout& layout = Layout();
  Vec2 position = LineStart(layout, 0);
  if (!layout.lines.empty()) {
    const TextLayout::Line& line = layout.lines.front();
    position.x += (index < line.letters.size() ? line.letters[index].x : line.width) * layout.fontSize;
  }
  return position;
}

void Text::Draw(DrawList& list, const Brush& brush) const {
  const TextLayout& layout = Layout();
  const Affine& toWorld = GetEntity().LocalToWorld();
  const float pixelsPerUnit = Length(toWorld.y) * Screen::Height() / list.View().Size().y;
  if (Alpha() <= 0 || pixelsPerUnit <= 0) return;
  // Rotation lowers this component as well, so turned text doesn't count as resting.
  const bool atRest = std::abs(toWorld.y.y - Canvas::ScreenScale()) < 1e-3F;
  const int raster = RasterSize(layout.fontSize * pixelsPerUnit, atRest);
  // Scales the quads back to the font size, so the raster chosen affects sharpness but not size.
  const float unitsPerTexel = layout.fontSize / static_cast<float>(raster);

  const auto addLetters = [&](GlyphAtlas::Shape shape, std::optional<Color> ink) {
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      // The pen runs along the baseline, half a capital's height below the middle of the line.
      Vec2 pen = LineStart(layout, i) - Vec2(0, Font::Instance().CapHeight() / 2 * layout.fontSize);
      const float baseline = toWorld.Point(pen).y;
      // Moves the baseline to a whole pixel: one at 100.3 goes down by 0.3 pixels, divided by the
      // scale to get local units.
      if (atRest) pen.y += (std::round(baseline) - baseline) / pixelsPerUnit;
      for (const TextLayout::Letter& letter : layout.lines[i].letters) {
        shape.code = letter.code;
        const GlyphAtlas::Glyph& glyph = GlyphAtlas::Instance().Get(shape);
        if (!glyph.page) continue;
        const Vec2 at = pen + Vec2(letter.x * layout.fontSize, 0);
        // Ink overrides tag colours, and a tag overrides the text's own colour. That one's alpha
        // is set to 1 first, as Alpha() is applied to all of them below.
        Color color = ink.value_or(letter.color.value_or(GetColor().WithAlpha(1)));
        color.a *= Alpha();
        list.AddQuad(glyph.page, {at + glyph.quad.min * unitsPerTexel, at + glyph.quad.max * unitsPerTexel}, glyph.uv,
                     brush.PaintFor(color));
      }
    }
  };
  // All the ink goes first, or one letter's outline would cover its neighbour.
  const auto size = static_cast<float>(raster);
  // The shares become texels of this raster: at 32, an outline of 0.085 is 2.72 and a drop of 0.06
  // rounds to 2.
  if (_style.outline > 0 || _style.drop > 0) {
    addLetters({0, raster, _style.outline * size, static_cast<int>(std::lround(_style.drop * size))}, _style.ink);
  }
  addLetters({0, raster}, std::nullopt);
}

}  // namespace bk
