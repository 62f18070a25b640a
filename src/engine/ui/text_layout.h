#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace bk {

class Font;

/// How a text is to be set.
struct Typesetting {
  /// The room for it; infinite along an axis with no limit.
  Vec2 box{kInfinity};
  float size = 12;
  /// It shrinks as far as this before it overflows.
  float minSize = 12;
  float lineHeight = 1;
  bool wrap = true;
  bool ellipsis = false;
  bool colorTags = false;

  bool operator==(const Typesetting&) const = default;
};

/// A text broken into lines.
struct TextLayout {
  struct Letter {
    char32_t code = 0;
    /// From the start of the line, as a share of the font size.
    float x = 0;
    /// From a colour tag.
    std::optional<Color> color;
  };
  struct Line {
    std::vector<Letter> letters;
    /// As a share of the font size.
    float width = 0;
  };

  static TextLayout Set(std::string_view text, const Typesetting& settings, Font& font);

  std::vector<Line> lines;
  /// After shrinking.
  float fontSize = 0;
  Vec2 extent{0};
  /// It spills out of the box, or had to break a word to stay in it. Cutting it with an ellipsis doesn't count.
  bool overflows = false;
};

}  // namespace bk
