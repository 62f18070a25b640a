#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/ui/rect_transform.h"

namespace bk {

/// The root of a tree of widgets, which it draws in sibling order. Among canvases the higher `sortingOrder` is in
/// front.
///
/// On the `Screen` sorting layer, the default, it covers the screen, and its subtree's world is in screen pixels. On
/// any other it stands in the camera's world, at its own place and scale.
class Canvas final : public Drawable {
 public:
  using Companion = RectTransform;

  /// This many canvas units are always on screen.
  static constexpr Vec2 kSafeSize{640, 360};
  /// Pixels of art to a canvas unit.
  static constexpr float kArtScale = 2;

  Canvas() : Drawable(SortingLayer::Screen) {}

  /// Screen pixels to a unit of a screen canvas.
  static float ScreenScale();

  bool IsScreenSpace() const { return GetSortingLayer() == SortingLayer::Screen; }
  /// Whether it takes touches and is laid out in every frame. A world canvas has to ask for that; one that doesn't is
  /// laid out when it is shown, and from then on costs only its drawing.
  bool IsInteractive() const { return IsScreenSpace() || _interactive; }
  Vec2 ScreenToWorld(Vec2 point) const;

  void UpdateLayout();
  /// Adds what catches a ray at this screen point, frontmost first.
  void Raycast(Vec2 point, std::vector<Entity*>& hits) const;

  void Draw(DrawList& list) override;
  bool MayShowIn(const Rect& view) const override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool _interactive = false;

  AUTHORED(Canvas, Drawable, _interactive)
};

}  // namespace bk
