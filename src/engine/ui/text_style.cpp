/*
 * Reads a text's style from content, given as a map of fields or as a name.
 */
#include "engine/ui/text_style.h"

#include "engine/content/codec.h"

namespace bk {

TextStyle TextStyle::FromContent(const Node& node, Binder& binder) {
  // Starts out as "outlined", which is why that name needs no branch of its own.
  TextStyle style;
  if (node.IsMap()) {
    ReadFields(node, style, binder);
  } else if (node.Text() == "plain") {
    style = Plain();
  } else if (node.Text() == "thick") {
    // The ink keeps its default.
    style = {0.14F, 0.09F};
  } else if (node.Text() != "outlined") {
    node.Fail("a text's style is outlined, thick, plain, or {outline, drop, ink}");
  }
  return style;
}

}  // namespace bk
