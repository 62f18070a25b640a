/*
 * Breaks a string into lines of placed letters that fit a box. The letters and their colours are
 * read once, then set at the wanted size and at smaller ones for as long as they overflow; an
 * ellipsis cuts them only when the smallest fails too. Advances and line widths are shares of the
 * font size, so the box is divided by the size before lines are broken.
 */
#include "engine/ui/text_layout.h"

#include <span>

#include "engine/ui/font.h"
#include "engine/ui/utf8.h"

namespace bk {
namespace {

using Letter = TextLayout::Letter;
using Line = TextLayout::Line;

/// Keeps rounding from making a text overflow the box that was measured for it.
constexpr float kSlack = 0.01F;
constexpr float kShrinkStep = 0.95F;

/// Takes a colour tag off the front of `text`. What only looks like one stays, to be shown.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  const std::size_t end = text.find('>');
  if (text.starts_with(kClose)) {
    // A closing tag returns to the colour around it; one with nothing to close is still swallowed.
    if (!colors.empty()) colors.pop_back();
  } else {
    if (!text.starts_with(kOpen) || end == std::string_view::npos) return false;
    const auto color = Color::Parse(text.substr(kOpen.size(), end - kOpen.size()));
    // Refuses before anything is changed, so the caller can read the tag as plain text.
    if (!color) return false;
    colors.push_back(*color);
  }
  text.remove_prefix(end + 1);
  return true;
}

std::vector<Letter> ReadLetters(std::string_view text, bool colorTags) {
  std::vector<Letter> letters;
  std::vector<Color> colors;
  while (!text.empty()) {
    if (colorTags && TakeTag(text, colors)) continue;
    // The search skips the first character, so a '<' that began no tag is taken as a letter and
    // the loop moves on: "a<b" gives "a" and then "<b".
    const std::string_view run = text.substr(0, text.find('<', 1));
    const auto color = colors.empty() ? std::nullopt : std::optional(colors.back());
    for (const char32_t code : DecodeUtf8(run)) letters.push_back({code, 0, color});
    text.remove_prefix(run.size());
  }
  return letters;
}

Line MakeLine(std::span<const Letter> letters, Font& font) {
  Line line{{letters.begin(), letters.end()}};
  for (Letter& letter : line.letters) {
    letter.x = line.width;
    line.width += font.Advance(letter.code);
  }
  return line;
}

// Where a line stops. The next one starts after `length + skipped` letters.
struct LineEnd {
  std::size_t length = 0;
  /// The space or new line that the break swallows.
  std::size_t skipped = 0;
  bool breaksWord = false;
};

// Remembers the last place to break and returns to it once a letter passes the width. With
// advances of 0.5 and a width of 2, "ab cd" overruns at the d and ends after "ab", dropping the
// space.
LineEnd FindLineEnd(std::span<const Letter> letters, float width, Font& font) {
  std::optional<LineEnd> lastChance;
  float pen = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char32_t code = letters[i].code;
    if (code == U'\n') return {i, 1};
    pen += font.Advance(code);
    // A space is never what overflows, so spaces may hang over the edge.
    if (code == U' ') {
      lastChance = {i, 1};
    } else if (i > 0 && pen > width) {
      return lastChance.value_or(LineEnd{i, 0, true});
    } else if (code == U'-' && i > 0 && letters[i - 1].code != U' ') {
      lastChance = {i + 1};
    }
  }
  return {letters.size()};
}

void Measure(TextLayout& layout, const Typesetting& settings) {
  layout.extent = Vec2(0);
  if (layout.lines.empty()) return;
  for (const Line& line : layout.lines) layout.extent.x = std::max(layout.extent.x, line.width * layout.fontSize);
  // The first line counts as one font size and the others as the line height: three lines at size
  // 10 and 1.15 make 33.
  layout.extent.y = (1 + static_cast<float>(layout.lines.size() - 1) * settings.lineHeight) * layout.fontSize;
  // Adds to the flag, which may already be set for a broken word.
  layout.overflows |= layout.extent.x > settings.box.x + kSlack || layout.extent.y > settings.box.y + kSlack;
}

TextLayout SetAtSize(std::span<const Letter> letters, float size, const Typesetting& settings, Font& font) {
  TextLayout layout;
  layout.fontSize = size;
  const float width = settings.wrap ? (settings.box.x + kSlack) / size : kInfinity;
  // A new line at the very end of the text adds no empty line after it.
  while (!letters.empty()) {
    const LineEnd end = FindLineEnd(letters, width, font);
    layout.lines.push_back(MakeLine(letters.first(end.length), font));
    layout.overflows |= end.breaksWord;
    letters = letters.subspan(end.length + end.skipped);
  }
  Measure(layout, settings);
  return layout;
}

void EndWithEllipsis(Line& line, float width, Font& font) {
  std::vector<Letter> letters = line.letters;
  letters.push_back({U'…', 0, letters.empty() ? std::nullopt : letters.back().color});
  line = MakeLine(letters, font);
  while (line.width > width && letters.size() > 1) {
    // Removes the letter before the ellipsis, until the line fits or only the ellipsis is left.
    letters.erase(letters.end() - 2);
    line = MakeLine(letters, font);
  }
}

void Cut(TextLayout& layout, const Typesetting& settings, Font& font) {
  const Vec2 room = (settings.box + kSlack) / layout.fontSize;
  // Stays a float because the box may be endlessly high. A box 30 high at size 10 and line height
  // 1.15 has room for 1 + floor(2.001 / 1.15) = 2 lines.
  const float linesThatFit = std::max(1.0F, 1 + std::floor((room.y - 1) / settings.lineHeight));
  if (linesThatFit < static_cast<float>(layout.lines.size())) {
    layout.lines.resize(static_cast<std::size_t>(linesThatFit));
    // The last line that stays gets the mark even if it fits, since text is missing after it.
    EndWithEllipsis(layout.lines.back(), room.x, font);
  }
  for (Line& line : layout.lines) {
    if (line.width > room.x) EndWithEllipsis(line, room.x, font);
  }
  // Forgets the overflow from before the cut; Measure raises it again if even this spills.
  layout.overflows = false;
  Measure(layout, settings);
}

}  // namespace

TextLayout TextLayout::Set(std::string_view text, const Typesetting& settings, Font& font) {
  const std::vector<Letter> letters = ReadLetters(text, settings.colorTags);
  TextLayout layout = SetAtSize(letters, settings.size, settings, font);
  while (layout.overflows && layout.fontSize > settings.minSize) {
    // The last step lands exactly on the smallest size, which ends the loop: 12, 11.4, 10.83 and
    // so on.
    layout = SetAtSize(letters, std::max(layout.fontSize * kShrinkStep, settings.minSize), settings, font);
  }
  if (layout.overflows && settings.ellipsis) Cut(layout, settings, font);
  return layout;
}

}  // namespace bk
