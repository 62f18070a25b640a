/*
 * Arranges children in lines or grids and fits rectangles to their content. The layout pass first
 * lets a group prepare and size its members, then lays out the members themselves, then fits this
 * rectangle, and places the members last, when all sizes are known. Positions are measured from
 * the group's upper left corner with y growing upwards, so everything inside has a negative y.
 */
#include "engine/ui/layout_groups.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(LayoutGroup)
REGISTER_TYPE(LineLayout)
REGISTER_TYPE(HorizontalLayout)
REGISTER_TYPE(VerticalLayout)
REGISTER_TYPE(GridLayout)
REGISTER_TYPE(ContentFitter)

std::vector<RectTransform*> LayoutGroup::Members() const {
  // Gathered afresh at each call, so children that were hidden, doomed or moved since the last one
  // don't linger.
  std::vector<RectTransform*> members;
  for (const auto& child : GetEntity().Children()) {
    auto* rect = child->Find<RectTransform>();
    if (rect && child->IsActiveSelf() && !child->IsDoomed() && !rect->IgnoresLayout()) members.push_back(rect);
  }
  return members;
}

Rect LayoutGroup::Room() const {
  const Vec2 size = GetRectTransform().Size();
  return _padding.Shrink({{0, -size.y}, {size.x, 0}});
}

Vec2 LayoutGroup::BlockCorner(Vec2 size) const {
  const Rect room = Room();
  // A 50 by 20 block centred in a 200 by 100 room without padding gets the corner (75, -40). The
  // added height turns its lower left corner into the upper left.
  return room.min + (room.Size() - size) * _align.value + Vec2(0, size.y);
}

Vec2 LineLayout::BlockSize(const std::vector<RectTransform*>& members) const {
  const int along = Axis();
  Vec2 block(0);
  for (const RectTransform* member : members) {
    // Spacing goes before each member but the first: 30, 40 and 50 with a spacing of 10 make 140.
    block[along] += member->LastSize()[along] + (member == members.front() ? 0 : _spacing[along]);
    block[1 - along] = std::max(block[1 - along], member->LastSize()[1 - along]);
  }
  return block;
}

std::optional<Vec2> LineLayout::NaturalSize(std::optional<float> /*width*/) const {
  return BlockSize(Members()) + _padding.Total();
}

void LineLayout::BeforeChildrenLayout() {
  const int along = Axis();
  const Vec2 room = Room().Size();
  const std::vector<RectTransform*> members = Members();
  const auto count = static_cast<float>(members.size());
  for (RectTransform* member : members) {
    member->JoinLayout();
    if (_stretch) member->SetExtent(1 - along, room[1 - along]);
    // Three members in 320 with a spacing of 10 get 100 each. With no members the loop doesn't
    // run, so nothing is divided by 0.
    if (_share) member->SetExtent(along, (room[along] - _spacing[along] * (count - 1)) / count);
  }
}

void LineLayout::AfterChildrenLayout() {
  const int along = Axis();
  std::vector<RectTransform*> members = Members();
  if (_reverse) std::ranges::reverse(members);
  float next = BlockCorner(BlockSize(members))[along];
  for (RectTransform* member : members) {
    // Across the line each member is aligned by its own size; along it, only the running position
    // counts.
    Vec2 corner = BlockCorner(member->Size());
    corner[along] = next;
    member->TakeSlot(corner);
    // Rows run to the right, columns downwards.
    next += (member->Size()[along] + _spacing[along]) * (along == 0 ? 1.0F : -1.0F);
  }
}

int GridLayout::Columns(std::optional<float> width, int count) const {
  if (_columns > 0) return _columns;
  if (!width) return std::max(count, 1);
  // A hair of slack, so that rounding doesn't cost a column that fits exactly.
  const float room = *width - _padding.Total().x + _spacing.x + 0.01F;
  return std::max(static_cast<int>(room / (_cell.x + _spacing.x)), 1);
}

Vec2 GridLayout::BlockSize(int columns, int count) const {
  if (count == 0) return Vec2(0);
  // The division rounds up: 7 members in 3 columns take 3 rows.
  return Vec2(columns, (count + columns - 1) / columns) * (_cell + _spacing) - _spacing;
}

std::optional<Vec2> GridLayout::NaturalSize(std::optional<float> width) const {
  const auto count = static_cast<int>(Members().size());
  return BlockSize(Columns(width, count), count) + _padding.Total();
}

void GridLayout::BeforeChildrenLayout() {
  for (RectTransform* member : Members()) {
    // Must come first: under stretched anchors the cell would be added to the parent's size rather
    // than be the size.
    member->JoinLayout();
    member->SetSizeDelta(_cell);
  }
}

void GridLayout::AfterChildrenLayout() {
  const std::vector<RectTransform*> members = Members();
  const auto count = static_cast<int>(members.size());
  const int columns = Columns(GetRectTransform().Size().x, count);
  const Vec2 corner = BlockCorner(BlockSize(columns, count));
  // With 3 columns, member 4 goes to column 1 of the second row.
  for (int i = 0; i < count; ++i) members[i]->TakeSlot(corner + Vec2(i % columns, -(i / columns)) * (_cell + _spacing));
}

void ContentFitter::FitToChildren() {
  RectTransform& rect = GetRectTransform();
  // The width goes first, because the height is then asked for at the new width.
  if (_width) rect.SetWidth(std::max(rect.NaturalSize(std::nullopt).x, _min.x));
  if (_height) rect.SetHeight(std::max(rect.NaturalSize(rect.Size().x).y, _min.y));
}

}  // namespace bk
