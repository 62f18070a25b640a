#pragma once

#include "engine/base/event.h"
#include "engine/ui/widget.h"

namespace bk {

/// Lets a finger drag its content about inside its viewport. The content glides on when let go, and springs back from
/// beyond its ends. Content that is smaller than the viewport stays where its pivot aligns it.
class ScrollView final : public Widget {
 public:
  RectTransform& GetContent() const { return *_content; }
  /// The authored `viewport`, or else the content's parent.
  RectTransform& Viewport() const;

  /// From (0, 0) with the content's lower left corner in view to (1, 1) with its upper right one.
  Vec2 NormalizedPosition() const;
  /// These lay the content out first, and stop a glide.
  void SetHorizontalPosition(float position) { SetNormalizedPosition(0, position); }
  void SetVerticalPosition(float position) { SetNormalizedPosition(1, position); }
  /// Brings something inside the content as near to the middle of the viewport as the ends allow, at once.
  void FocusOn(const RectTransform& item);

  /// With the normalised position, late in any frame in which the content has moved.
  Event<Vec2> OnValueChanged;

  bool CatchesRays() const override { return true; }

  // The canvas's side. Points are in the world.

  bool ScrollsAlong(int axis) const { return axis == 0 ? _horizontal : _vertical; }
  void StopGliding() { _velocity = Vec2(0); }
  void BeginDrag(Vec2 point);
  void Drag(Vec2 point);
  void EndDrag() { _grip.reset(); }

 private:
  /// Where the finger and the content were when the drag began.
  struct Grip {
    Vec2 finger;
    Vec2 content;
  };

  void OnLateFrame() override;
  void OnDisable() override;

  /// The anchored positions between which the content covers the viewport.
  Rect Range() const;
  void SetNormalizedPosition(int axis, float position);
  void JumpTo(Vec2 position);
  void Glide(float seconds);

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = false;
  bool _vertical = true;

  std::optional<Grip> _grip;
  Vec2 _velocity{0};
  Vec2 _lastPosition{0};

  AUTHORED(ScrollView, Widget, _content, _viewport, _horizontal, _vertical)
};

}  // namespace bk
