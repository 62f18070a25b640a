#pragma once

#include "engine/base/color.h"
#include "engine/content/authored.h"

namespace bk {

class Binder;
class Node;

/// What is drawn beneath a text's letters. In content: outlined, thick, plain, or {outline, drop, ink}.
struct TextStyle {
  static TextStyle FromContent(const Node& node, Binder& binder);
  static constexpr TextStyle Plain() { return {0, 0}; }

  /// How far the outline reaches beyond the letters, and how far it hangs below, as shares of the font size.
  float outline = 0.085F;
  float drop = 0.06F;
  Color ink{0x33 / 255.0F, 0x20 / 255.0F, 0x3f / 255.0F};

  AUTHORED_RECORD(TextStyle, outline, drop, ink)
};

}  // namespace bk
