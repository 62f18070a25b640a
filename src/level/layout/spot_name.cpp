/*
 * Resolves a build spot's written name to an index into the level's marks, by climbing from the
 * binder's holder to the root and counting the marks of the `LevelLayout` found there.
 */
#include "level/layout/spot_name.h"

#include <fmt/format.h>

#include "core/utilities/lists.h"
#include "engine/content/binder.h"
#include "engine/content/node.h"
#include "level/building/build_spot.h"
#include "level/layout/level_layout.h"

namespace bk {

SpotName SpotName::FromContent(const Node& node, Binder& binder) {
  const Entity* root = binder.Holder();
  while (root->Parent()) root = root->Parent();
  const auto* layout = root->FindInChildren<LevelLayout>();
  if (!layout) node.Fail("only a level has build spots");

  const auto& marks = layout->Map().Marks();
  std::map<char, int> counts;
  for (int i = 0; i < CountOf(marks); ++i) {
    const LevelMap::Mark& mark = marks[i];
    // Counts every mark of the character, even one without a build spot, so numbers follow the
    // rows. The second `h` is "h#2", while "t#1" matches nothing because the first is plain "t".
    const int count = ++counts[mark.symbol];
    const std::string name = count == 1 ? std::string{mark.symbol} : fmt::format("{}#{}", mark.symbol, count);
    if (name != node.Text() || !mark.meaning.place || !mark.meaning.place->Find<BuildSpot>()) continue;
    SpotName found;
    found._markIndex = i;
    return found;
  }
  node.Fail(fmt::format("the rows have no build spot \"{}\"", node.Text()));
}

}  // namespace bk
