/*
 * Reads the places, anchors and insets of rectangles from content, where each may be a list or
 * something shorter. The length of a list and then the lookup of a name decide which form it is.
 * Anything that isn't four items or a span is read as a `RelativePoint`, which reports unknown
 * names.
 */
#include "engine/ui/anchors.h"

#include "engine/content/codec.h"

namespace bk {
namespace {

const std::map<std::string, Vec2> kPoints = {
    {"top-left", {0, 1}},    {"top", {0.5F, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5F}},     {"center", {0.5F, 0.5F}}, {"right", {1, 0.5F}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5F, 0}},    {"bottom-right", {1, 0}}};

// A strip has no extent across its length: fill-top runs from (0, 1) to (1, 1), so it stretches in
// x and stays tied to the top edge in y.
const std::map<std::string, Rect> kSpans = {{"fill", {{0, 0}, {1, 1}}},         {"fill-top", {{0, 1}, {1, 1}}},
                                            {"fill-x", {{0, 0.5F}, {1, 0.5F}}}, {"fill-bottom", {{0, 0}, {1, 0}}},
                                            {"fill-left", {{0, 0}, {0, 1}}},    {"fill-y", {{0.5F, 0}, {0.5F, 1}}},
                                            {"fill-right", {{1, 0}, {1, 1}}}};

template <class T>
T Read(const Node& node, Binder& binder) {
  T value{};
  ReadValue(node, value, binder);
  return value;
}

bool HasFourItems(const Node& node) { return node.IsList() && node.Items().size() == 4; }

}  // namespace

RelativePoint RelativePoint::FromContent(const Node& node, Binder& binder) {
  if (!node.IsScalar()) return {Read<Vec2>(node, binder)};
  const auto named = kPoints.find(node.Text());
  if (named == kPoints.end()) node.Fail("\"" + node.Text() + "\" is no place such as top-left, right or center");
  return {named->second};
}

Anchors Anchors::FromContent(const Node& node, Binder& binder) {
  if (HasFourItems(node)) {
    const auto [minX, minY, maxX, maxY] = Read<std::array<float, 4>>(node, binder);
    return {{minX, minY}, {maxX, maxY}};
  }
  // A scalar that names no span isn't an error yet, as it may still name a point.
  if (const auto span = node.IsScalar() ? kSpans.find(node.Text()) : kSpans.end(); span != kSpans.end()) {
    return {span->second.min, span->second.max, span->second.Center()};
  }
  const Vec2 point = RelativePoint::FromContent(node, binder).value;
  // "top-left" hangs by its own corner, with the pivot at (0, 1), while a point given as [x, y]
  // keeps the centre.
  return {point, point, node.IsScalar() ? point : Vec2(0.5F)};
}

Insets Insets::FromContent(const Node& node, Binder& binder) {
  if (HasFourItems(node)) {
    const auto [left, top, right, bottom] = Read<std::array<float, 4>>(node, binder);
    // Regroups the edges by corner: [1, 2, 3, 4] becomes (1, 4) at the lower left and (3, 2) at
    // the upper right.
    return {{left, bottom}, {right, top}};
  }
  const auto both = Read<Vec2>(node, binder);
  return {both, both};
}

}  // namespace bk
