/*
 * Works out each rectangle from anchors, insets, sizes and pivot, and places its object within the
 * nearest rectangle above. Setters first settle the authored fields into explicit ones, then
 * change their own and call Refresh, which measures, places and passes a changed rectangle on to
 * those below. Layout groups take over a child through JoinLayout and TakeSlot, while moves made
 * directly on the object come back through OnMoved. Local rectangles have the pivot at their
 * origin.
 */
#include "engine/ui/rect_transform.h"

#include <utility>

#include "engine/content/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/widget.h"

namespace bk {
namespace {

/// An object without a rectangle only groups its children: they are tied to the rectangle above it.
void RefreshBelow(const Entity& parent) {
  // Goes no deeper than the first rectangle on each branch, which refreshes those below it itself
  // if it has changed.
  for (const auto& child : parent.Children()) {
    if (auto* rect = child->Find<RectTransform>()) {
      rect->Refresh();
    } else {
      RefreshBelow(*child);
    }
  }
}

}  // namespace

REGISTER_TYPE(RectTransform)

Anchors RectTransform::GetAnchors() const {
  if (_anchor) return *_anchor;
  const auto keepsNaturalSize = [](const auto& component) {
    const auto* widget = As<Widget>(component.get());
    return widget && widget->KeepsNaturalSize();
  };
  // Without authored anchors, anything that has a size of its own keeps it, and the rest fills its
  // parent.
  const bool sized = _size || _width || _height || std::ranges::any_of(GetEntity().Components(), keepsNaturalSize);
  return sized ? Anchors() : Anchors{Vec2(0), Vec2(1)};
}

void RectTransform::Settle() {
  // The order matters: sizes and position are derived from the insets and anchors, so they must be
  // read before those are overwritten. An axis that doesn't stretch gets no explicit size here and
  // so goes on following its content.
  const Anchors anchors = GetAnchors();
  if (anchors.Stretches(0)) _width = SizeDelta().x;
  if (anchors.Stretches(1)) _height = SizeDelta().y;
  _at = AnchoredPosition();
  _pivot = RelativePoint{Pivot()};
  _anchor = anchors;
  _inset = {};
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Settle();
  _anchor = Anchors{min, max};
  Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
  Settle();
  _pivot = RelativePoint{pivot};
  Refresh();
}

// Uneven insets shift the pivot: 30 on the left and 10 on the right, with the pivot in the middle,
// give 30 - 40 * 0.5 = 10.
Vec2 RectTransform::AnchoredPosition() const { return _at + _inset.lowerLeft - _inset.Total() * Pivot(); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
  // The inverse of AnchoredPosition, so that reading the position back gives the same value.
  _at = position - (_inset.lowerLeft - _inset.Total() * Pivot());
  // Refresh places an object only within a rectangle above it, so a root has to be moved here.
  if (!ParentRect()) GetEntity().SetLocalPosition(position);
  Refresh();
}

// What is added to the anchors' share of the parent, which makes it the size itself on an axis
// that doesn't stretch. An explicit width or height wins, then come the insets on a stretched axis
// or the authored size on another, and the content last.
Vec2 RectTransform::SizeDelta() const {
  const Anchors anchors = GetAnchors();
  std::array<std::optional<float>, 2> given{_width, _height};
  for (int axis = 0; axis < 2; ++axis) {
    if (given[axis]) continue;
    if (anchors.Stretches(axis)) {
      given[axis] = -_inset.Total()[axis];
    } else if (_size) {
      given[axis] = (*_size)[axis];
    }
  }
  if (given[0] && given[1]) return {*given[0], *given[1]};

  std::optional<float> width = given[0];
  // A stretched axis always has a value by now. Content needs the real width to find its height:
  // in a parent 300 wide, insets of 20 in total leave 280.
  if (anchors.Stretches(0)) *width += ParentSize().x * (anchors.max.x - anchors.min.x);
  const Vec2 natural = NaturalSize(width);
  return {given[0].value_or(natural.x), given[1].value_or(natural.y)};
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  Settle();
  _width = delta.x;
  _height = delta.y;
  Refresh();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Offsets of 10 and -10 give a delta of -20 and, with the pivot in the middle, a position of 0.
  SetAnchoredPosition(min + (max - min) * Pivot());
}

void RectTransform::Stretch() {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets(Vec2(0), Vec2(0));
}

// In a parent 200 wide, anchors from 0 to 0.5 already give 100, so a size of 150 leaves a delta of
// 50.
void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentSize() * (AnchorMax() - AnchorMin())); }

// Unlike SetSize this leaves the other axis alone, so that it can still follow its content.
void RectTransform::SetExtent(int axis, float extent) {
  Settle();
  (axis == 0 ? _width : _height) = extent - (ParentSize() * (AnchorMax() - AnchorMin()))[axis];
  Refresh();
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
  const auto [min, max] = LocalRect();
  const Affine& toWorld = GetEntity().LocalToWorld();
  return {toWorld.Point(min), toWorld.Point({min.x, max.y}), toWorld.Point(max), toWorld.Point({max.x, min.y})};
}

Rect RectTransform::BoundsIn(const Affine& fromWorld) const {
  // Starts inside out, so that the first corner replaces both ends.
  Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec2 corner : WorldCorners()) {
    const Vec2 point = fromWorld.Point(corner);
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
  // The bounds rule out a rectangle that is scaled to nothing, whose inverse map takes every point to its pivot.
  return WorldBounds().Contains(point) && LocalRect().Contains(GetEntity().LocalToWorld().Inverse().Point(point));
}

RectTransform* RectTransform::ParentRect() const {
  const Entity* parent = GetEntity().Parent();
  // Starts above this object, so it can't find itself, and passes over objects without a
  // rectangle.
  return parent ? parent->FindInParents<RectTransform>() : nullptr;
}

Vec2 RectTransform::ParentSize() const {
  const RectTransform* parent = ParentRect();
  return parent ? parent->Size() : Vec2(0);
}

void RectTransform::ForceLayout() { LayOut(GetEntity()); }

Vec2 RectTransform::NaturalSize(std::optional<float> width) const {
  // A picture counts only when it is alone: behind a text or a group it is a mere background.
  std::optional<Vec2> natural;
  for (const auto& component : GetEntity().Components()) {
    const auto* widget = As<Widget>(component.get());
    if (!widget || (natural && widget->IsBackground())) continue;
    if (const auto size = widget->NaturalSize(width)) natural = size;
  }
  return natural.value_or(Vec2(0));
}

Rect RectTransform::Measure() const {
  const Anchors anchors = GetAnchors();
  const Vec2 size = ParentSize() * (anchors.max - anchors.min) + SizeDelta();
  // A size of 100 by 40 with the pivot at (0.5, 0) spans x from -50 to 50 and y from 0 to 40.
  return {-size * Pivot(), size * (1.0F - Pivot())};
}

void RectTransform::Refresh() {
  const Rect rect = Measure();
  const bool changed = !_placed || rect != _rect;
  _rect = rect;
  _placed = true;
  _placedAt = GetEntity().LocalPosition();
  if (const RectTransform* parent = ParentRect()) {
    const Rect around = parent->LocalRect();
    const Anchors anchors = GetAnchors();
    // Recorded before the object is moved, so that OnMoved finds no difference and doesn't count
    // the move twice.
    _placedAt = around.min + around.Size() * glm::mix(anchors.min, anchors.max, Pivot()) + AnchoredPosition();
    GetEntity().SetLocalPosition(_placedAt);
  }
  // Those below are placed relative to this one, so a mere change of position needn't reach them.
  if (changed) RefreshBelow(GetEntity());
}

void RectTransform::JoinLayout() {
  const Vec2 upperLeft(0, 1);
  // Already joined, so repeated layouts leave the sizes alone.
  if (_anchor && _anchor->min == upperLeft && _anchor->max == upperLeft) return;
  // An axis that merely filled its parent now takes its content's size; one that was given a size keeps it.
  for (int axis = 0; axis < 2; ++axis) {
    std::optional<float>& delta = axis == 0 ? _width : _height;
    // In a parent 300 wide, a delta of -20 becomes a fixed 280, and one of 0 is dropped.
    if (GetAnchors().Stretches(axis)) delta = delta.value_or(0) == 0 ? std::nullopt : std::optional(Size()[axis]);
  }
  _pivot = RelativePoint{Pivot()};
  _anchor = Anchors{upperLeft, upperLeft};
  _slot.reset();
}

void RectTransform::TakeSlot(Vec2 upperLeft) {
  // From the corner to the pivot: a 100 by 40 member with its pivot in the middle and its corner
  // at (0, 0) goes to (50, -20).
  const Vec2 slot = upperLeft + Size() * (Pivot() - Vec2(0, 1));
  // Only a new slot moves the member, so a position that the game gives it, as in an animation,
  // outlasts further layouts.
  if (std::exchange(_slot, slot) != slot) SetAnchoredPosition(slot);
}

void RectTransform::OnCreate() {
  if (!_placed) Refresh();
  // Only now, so that the game can still move it to the default layer, to let touches through to the world.
  const auto* canvas = FindInParents<Canvas>();
  if (canvas && canvas->IsScreenSpace() && GetEntity().Layer() == 0)
    GetEntity().SetLayer(Layers::Find("UI").value_or(0));
}

void RectTransform::OnMoved() {
  const Vec2 position = GetEntity().LocalPosition();
  // The game moved the object itself: going from x = 10 to 15 adds 5 to the position, so the next
  // Refresh keeps the move.
  if (_placed && position != _placedAt) _at += position - std::exchange(_placedAt, position);
}

void RectTransform::OnParentChanged() {
  // The slot belonged to the former parent. Forgetting it makes the next group place this one even
  // at an equal position.
  _slot.reset();
  // While a tree is being built its fields are still blank, and there is no rectangle above yet.
  if (ParentRect()) Refresh();
}

}  // namespace bk
