#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/anchors.h"

namespace bk {

/// A rectangle tied to the nearest one above it. Its object's position is its pivot, and moving either moves the other.
///
///     RectTransform: {anchor: top-left, at: [8, -8], size: [64, 24]}
///     RectTransform: {anchor: fill, inset: 6}
///     RectTransform: {anchor: top, width: 200}
///
/// `size` counts only along axes that don't stretch; `width` and `height` are the exact size delta, and win over it.
/// An axis with no size takes that of its content: a picture, a text or a layout group. With neither anchor nor size it
/// fills its parent, except that a picture which isn't nine-sliced keeps its own size.
class RectTransform final : public Component {
 public:
  Vec2 AnchorMin() const { return GetAnchors().min; }
  Vec2 AnchorMax() const { return GetAnchors().max; }
  /// These keep the anchored position and the size delta, so the rectangle moves.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchorMax(Vec2 max) { SetAnchors(AnchorMin(), max); }
  Vec2 Pivot() const { return _pivot ? _pivot->value : GetAnchors().pivot; }
  void SetPivot(Vec2 pivot);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// How much larger it is than the span of its anchors: its size, unless it stretches.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 delta);
  /// From the lower left anchor to its lower left corner, and the same at the upper right.
  void SetOffsets(Vec2 min, Vec2 max);
  /// Covers its parent exactly.
  void Stretch();

  /// In its own units, about its pivot.
  Rect LocalRect() const { return _placed ? _rect : Measure(); }
  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetExtent(0, width); }
  void SetHeight(float height) { SetExtent(1, height); }
  void SetExtent(int axis, float extent);

  /// Lower left, upper left, upper right, lower right. Under a screen canvas the world is in screen pixels.
  std::array<Vec2, 4> WorldCorners() const;
  Rect WorldBounds() const { return BoundsIn(Affine()); }
  /// Its bounds after a map from the world to some other space.
  Rect BoundsIn(const Affine& fromWorld) const;
  bool ContainsWorldPoint(Vec2 point) const;

  RectTransform* ParentRect() const;
  /// Runs the layout groups and fitters of its subtree now, rather than at the end of the frame.
  void ForceLayout();

  // The layout's side.

  bool IgnoresLayout() const { return _ignoreLayout; }
  /// As last worked out. Unlike `Size` it never asks the parent, which may be in the middle of measuring its children.
  Vec2 LastSize() const { return _rect.Size(); }
  /// What its content would like, given the width that it has, if it has one.
  Vec2 NaturalSize(std::optional<float> width) const;
  /// Works its place and size out anew, and those of its subtree if they changed.
  void Refresh();
  /// Ties it to its parent's upper left corner, from where layout groups measure.
  void JoinLayout();
  /// Puts its upper left corner there, unless that is the slot that it already has: a tween may move it meanwhile.
  void TakeSlot(Vec2 upperLeft);

 private:
  int CreationOrder() const override { return kEngineOrder; }
  void OnCreate() override;
  void OnMoved() override;
  void OnParentChanged() override;

  Anchors GetAnchors() const;
  Vec2 ParentSize() const;
  Rect Measure() const;
  /// Replaces the defaults and shorthands by the values that they have now.
  void Settle();

  std::optional<Anchors> _anchor;
  std::optional<RelativePoint> _pivot;
  Vec2 _at{0};
  std::optional<Vec2> _size;
  std::optional<float> _width;
  std::optional<float> _height;
  Insets _inset;
  bool _ignoreLayout = false;

  bool _placed = false;
  Rect _rect;
  Vec2 _placedAt{0};
  std::optional<Vec2> _slot;

  AUTHORED(RectTransform, Component, _anchor, _pivot, _at, _size, _width, _height, _inset, _ignoreLayout)
};

}  // namespace bk
