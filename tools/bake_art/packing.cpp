/*
 * Decides where each drawing goes on the atlas pages. Pack sorts the drawings into groups, a large
 * folder on its own and the rest together, and PackGroup fills pages for one group at a time,
 * asking each open page's Skyline for room. The plans point into the caller's drawings, which must
 * outlive them.
 */
#include "bake_art/packing.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/render/atlas_page.h"

namespace bk::baker {
namespace {

constexpr int kSide = AtlasPage::kStandardSize;

/// How far down each column of a page is filled.
class Skyline {
 public:
  /// Takes the highest free place of this size, if there is one.
  std::optional<glm::ivec2> Take(glm::ivec2 size) {
    const int width = size.x / kPadding;
    glm::ivec2 best(0, kSide);
    for (int x = 0; x + width <= std::ssize(_filled); ++x) {
      // A column as full as its left neighbour can't start a higher place than that neighbour
      // does.
      if (x > 0 && _filled[x] == _filled[x - 1]) continue;
      const int y = *std::max_element(_filled.begin() + x, _filled.begin() + x + width);
      if (y < best.y) best = {x, y};
    }
    if (best.y + size.y > kSide) return std::nullopt;
    std::fill_n(_filled.begin() + best.x, width, best.y + size.y);
    return glm::ivec2(best.x * kPadding, best.y);
  }

 private:
  // One entry for each kPadding pixels of width, holding the first free row in pixels. Sizes must
  // therefore be multiples of kPadding across, as PaddedSize makes them.
  std::array<int, kSide / kPadding> _filled{};
};

void PackGroup(std::vector<const Drawing*> group, std::vector<PagePlan>& pages) {
  std::ranges::stable_sort(group, std::greater(), [](const Drawing* drawing) { return drawing->PaddedSize().y; });
  // Keyed by index, as `pages` may move its elements when it grows. Oversized pages never enter,
  // so nothing joins them.
  std::map<std::size_t, Skyline> open;
  for (const Drawing* drawing : group) {
    const glm::ivec2 size = drawing->PaddedSize();
    if (size.x > kSide || size.y > kSide) {
      pages.push_back({size, {{drawing, {0, 0}}}});
      continue;
    }
    const auto place = [&](auto& page) {
      const auto at = page.second.Take(size);
      if (at) pages[page.first].placements.push_back({drawing, *at});
      return at.has_value();
    };
    // `place` records the placement itself, and the search stops at the first page with room.
    if (std::ranges::any_of(open, place)) continue;
    pages.push_back({glm::ivec2(kSide), {}});
    place(*open.emplace(pages.size() - 1, Skyline()).first);
  }
}

}  // namespace

std::vector<PagePlan> Pack(const std::vector<Drawing>& drawings) {
  const auto folderOf = [](const Drawing& drawing) { return drawing.name.substr(0, drawing.name.rfind('/')); };
  std::map<std::string, int> areas;
  for (const Drawing& drawing : drawings) areas[folderOf(drawing)] += drawing.PaddedSize().x * drawing.PaddedSize().y;

  std::map<std::string, std::vector<const Drawing*>> groups;
  for (const Drawing& drawing : drawings) {
    const std::string folder = folderOf(drawing);
    // The bar is one and a half pages of padded area.
    groups[areas[folder] > kSide * kSide * 3 / 2 ? folder : ""].push_back(&drawing);
  }

  std::vector<PagePlan> pages;
  for (const auto& [name, group] : groups) PackGroup(group, pages);
  return pages;
}

}  // namespace bk::baker
