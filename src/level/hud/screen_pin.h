#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace bk {

/// Holds a marker of a screen canvas over a point of the world, but no nearer to a screen edge than its own size.
/// Markers that stand for one point go side by side: along the edge that the point lies beyond, or across the point.
/// Within its reach of its place in that row, and nearer to the edges if need be, a marker steps aside for whatever is
/// ahead of the `KeepClear` on its object. Failing that it steps aside only for what it must keep off, and a
/// `CanvasGroup` beside it lets the taps through to what it may lie over. Its pointers show the way to the place that
/// it stands for. For a point beyond the screen it keeps to a band along the edge that the point lies beyond, and
/// slides along it; for a point beyond a corner, where that edge is full, along the other edge if it points through
/// that.
class ScreenPin final : public Component {
 public:
  /// To be called once a frame. The `row` is of all the pins that stand for the point, in order, this one among them.
  /// It keeps off the rectangles that it is given, in pixels, as it does the controls.
  void PinTo(Vec2 worldPoint, std::span<const ScreenPin* const> row, std::span<const Rect> keepOff = {});
  void PinTo(Vec2 worldPoint);
  /// Draws it over the other markers, though still behind the rest of its canvas.
  void BringToFront();

 private:
  /// In pixels.
  Vec2 Size() const;
  /// In pixels, how near to the screen's edges its middle may come while it and its pointers are all on the screen.
  Vec2 Room() const;
  /// Its place in the row: the row is centred on the point and then slid along, as a whole, to keep the margins.
  Vec2 PlaceInRow(Vec2 screenPoint, std::span<const ScreenPin* const> row) const;
  /// The shortest step that is `allowed` and frees the marker of the `others`: none if it is free, and nothing if it is
  /// hemmed in.
  std::optional<Vec2> FindSidestep(const Rect& allowed, std::vector<Rect> others) const;
  void PointAt(Vec2 screenPoint);

  /// In canvas units a second.
  float _sidestepSpeed = 360;
  /// In canvas units, the farthest that it steps aside from its place for what it would rather not cover.
  float _reach = kInfinity;
  /// In canvas units, how far in from the edge that its point lies beyond its middle may stand, or as far as its place
  /// in the row if that is farther.
  float _edgeDepth = kInfinity;
  /// In canvas units, between two markers of a row, which leaves their pointers room.
  float _rowGap = 0;
  /// Children whose pictures point right. They are hidden while the marker covers its place.
  std::vector<Ref<Entity>> _pointers;
  /// From the pinned point to the place, in the world.
  Vec2 _placeOffset{0};
  /// How far from the middle of the marker the pointers go round it. A row of bubbles stretches this sideways.
  Vec2 _pointerReach{18};

  Vec2 _wantedSidestep{0};
  /// From where the point meets the screen, as it is shown; it follows the wanted place at the sidestep speed.
  std::optional<Vec2> _offset;

  AUTHORED(ScreenPin, Component, _sidestepSpeed, _reach, _edgeDepth, _rowGap, _pointers, _placeOffset, _pointerReach)
};

}  // namespace bk
