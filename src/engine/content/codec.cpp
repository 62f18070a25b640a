/*
 * Converts nodes of content into plain values, enumerators, layers and templates, and matches the
 * keys of content to the names of C++ members. Anything malformed fails at the node concerned. The
 * compound readers pass their elements on to the simpler ones, so these report a bad element
 * themselves.
 */
#include "engine/content/codec.h"

#include <fmt/format.h>

#include <cctype>

namespace bk::detail {

// Ignores one leading underscore and compares the leading run of capitals in lower case, the rest
// exactly. So `_baseHealth` is "baseHealth", `LayerMasks` is "layerMasks" and `UIInput` is
// "uiInput". Equal sizes are required first, which also keeps `key[i]` in range.
bool KeyNames(std::string_view key, std::string_view member) {
  if (member.starts_with('_')) member.remove_prefix(1);
  if (key.size() != member.size()) return false;
  // The end counts as a capital, so that a name made only of capitals is lowered whole: `ID` is
  // "id", not "iD".
  const auto isUpper = [member](std::size_t i) { return i >= member.size() || std::isupper(member[i]) != 0; };
  std::size_t i = 0;
  // Of "UIInput", the last capital begins the next word and stays.
  for (; i < member.size() && isUpper(i) && (i == 0 || isUpper(i + 1)); ++i) {
    if (key[i] != std::tolower(member[i])) return false;
  }
  return key.substr(i) == member.substr(i);
}

// The result is the position in `names`. An empty name marks a gap that holds its position but
// can't be chosen: with "A", "" and "C", the text "C" gives 2 and an empty text fails.
std::size_t ReadEnumerator(const Node& node, std::span<const std::string_view> names) {
  const auto found = std::ranges::find(names, node.Text());
  if (found != names.end() && !found->empty()) return static_cast<std::size_t>(found - names.begin());
  std::vector<std::string_view> known(names.begin(), names.end());
  std::erase(known, std::string_view());
  node.Fail(fmt::format("\"{}\" is none of {}", node.Text(), fmt::join(known, ", ")));
}

TemplateSource& ReadTemplate(const Node& node, const TypeInfo* rootComponent) {
  TemplateSource& source = Content::Instance().GetTemplate(node.Text(), node);
  if (!rootComponent) return source;
  // Only the check of the root is deferred; the template itself is looked up at once. The node is
  // captured by copy because the check may run after this call has returned, while `source` is
  // captured by reference and must still exist then.
  Content::Instance().Defer([&source, node, rootComponent] {
    if (!source.Root().Find(*rootComponent)) {
      node.Fail(fmt::format("the template \"{}\" has no {}", source.Name(), rootComponent->name));
    }
  });
  return source;
}

void ReadPlain(const Node& node, bool& value) { value = node.Bool(); }
void ReadPlain(const Node& node, int& value) { value = node.Integer(); }
void ReadPlain(const Node& node, float& value) { value = static_cast<float>(node.Number()); }
void ReadPlain(const Node& node, double& value) { value = node.Number(); }
// A null reads as empty text, so content can clear a string that has a default.
void ReadPlain(const Node& node, std::string& value) { value = node.IsNull() ? std::string() : node.Text(); }

void ReadPlain(const Node& node, Vec2& value) {
  // A single number stands for the whole vector, so `scale: 2` needs no list.
  if (node.IsScalar()) {
    value = Vec2(static_cast<float>(node.Number()));
    return;
  }
  if (node.Items().size() != 2) node.Fail("expected [x, y]");
  ReadPlain(node.Items()[0], value.x);
  ReadPlain(node.Items()[1], value.y);
}

void ReadPlain(const Node& node, Color& value) {
  if (!node.IsList()) {
    const auto color = node.IsScalar() ? Color::Parse(node.Text()) : std::nullopt;
    if (!color) node.Fail("expected a colour such as \"#ffc234\", with its quotes");
    value = *color;
    return;
  }
  const auto channels = node.Items();
  if (channels.size() != 3 && channels.size() != 4) node.Fail("expected [r, g, b] or [r, g, b, a]");
  // Supplies the alpha when only three channels are given.
  value = kWhite;
  const std::array targets{&value.r, &value.g, &value.b, &value.a};
  for (std::size_t i = 0; i < channels.size(); ++i) ReadPlain(channels[i], *targets.at(i));
}

void ReadPlain(const Node& node, LayerMask& value) {
  // Cleared first, so the names written replace a default mask and don't add to it.
  value = {};
  // A single name is treated as a list of one.
  for (const Node& name : node.IsScalar() ? std::span(&node, 1) : node.Items()) {
    value = value | LayerMask::Only(ReadLayer(name));
  }
}

int ReadLayer(const Node& node) {
  const auto layer = Layers::Find(node.Text());
  // Tests whether a layer was found, not its number, so layer 0 is valid.
  if (!layer) node.Fail(fmt::format("there is no layer \"{}\"", node.Text()));
  return *layer;
}

}  // namespace bk::detail
