#pragma once

#include <string>

#include "engine/text/localized_string.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_style.h"

namespace bk {

/// UTF-8 text in its rectangle. It wraps, then shrinks, to stay inside. A static label names a localisation `key`.
class Text final : public Graphic {
 public:
  /// Tags included.
  std::string GetText() const;
  /// Takes the place of the key, if there was one.
  void SetText(std::string text);

  float FontSize() const { return _size; }
  void SetFontSize(float size);
  void SetStyle(const TextStyle& style) { _style = style; }

  /// Whether it doesn't fit its rectangle even at its smallest size.
  bool Overflows() const { return Layout().overflows; }
  /// The lines as they are set in the rectangle now.
  const TextLayout& Layout() const;
  /// The point in its rectangle, halfway up the first line, that lies before the letter of this index.
  Vec2 CaretPosition(std::size_t index) const;

  std::optional<Vec2> NaturalSize(std::optional<float> width) const override;
  bool CatchesRays() const override { return _raycast; }
  void Draw(DrawList& list, const Brush& brush) const override;

 private:
  struct CachedLayout {
    std::string text;
    Typesetting settings;
    TextLayout layout;
  };

  const TextLayout& SetIn(Vec2 box, CachedLayout& cache) const;
  /// The left end of a line, halfway up.
  Vec2 LineStart(const TextLayout& layout, std::size_t line) const;

  std::string _text;
  std::optional<LocalizedString> _key;
  float _size = 12;
  /// By default it shrinks to 60% of its size.
  std::optional<float> _minSize;
  TextStyle _style;
  RelativePoint _align;
  float _lineHeight = 1.15F;
  bool _wrap = true;
  /// Cuts what doesn't fit, and ends it with "…".
  bool _ellipsis = false;
  /// Honours <color=#rrggbb> and </color>. Never for what a player typed.
  bool _colorTags = false;
  bool _raycast = false;

  mutable CachedLayout _shown;
  mutable CachedLayout _natural;

  AUTHORED(Text, Graphic, _text, _key, _size, _minSize, _style, _align, _lineHeight, _wrap, _ellipsis, _colorTags,
           _raycast)
};

}  // namespace bk
