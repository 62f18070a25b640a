/*
 * Works out the anchored positions between which content may rest, and moves the content within
 * them by finger, by glide or at once. A drag places the content straight from the grip, while the
 * late frame measures the speed of that movement; once the grip is gone, the same frame step
 * spends the speed in Glide. Jumps clamp to the range and zero the speed. Nothing caches the
 * range, so it follows changes of layout.
 */
#include "engine/ui/scroll_view.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/content/register.h"

namespace bk {
namespace {

/// Rates are per second, and speeds in canvas units per second.
constexpr float kGlideFriction = 2.5F;
constexpr float kOverrunFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestSpeed = 2;
constexpr float kRestDistance = 0.05F;
/// The farthest that a finger can pull the content beyond an end.
constexpr float kLongestPull = 70;

}  // namespace

REGISTER_TYPE(ScrollView)

RectTransform& ScrollView::Viewport() const { return *(_viewport ? _viewport : Ref(_content->ParentRect())); }

Rect ScrollView::Range() const {
  // Measured in the content's parent, where anchored positions are.
  const Entity& content = _content->GetEntity();
  // Position and scale bring the local rectangle into the parent's space, which holds for content
  // that isn't rotated.
  const Rect local = _content->LocalRect();
  const Rect bounds{content.LocalPosition() + local.min * content.LocalScale(),
                    content.LocalPosition() + local.max * content.LocalScale()};
  const bool isParent = &Viewport().GetEntity() == content.Parent();
  const Rect view = isParent ? Viewport().LocalRect() : Viewport().BoundsIn(content.Parent()->LocalToWorld().Inverse());
  const Vec2 spare = glm::max(view.Size() - bounds.Size(), Vec2(0));
  const Vec2 position = _content->AnchoredPosition();
  // The lower end brings the upper right corners together, the upper end the lower left ones. With
  // room to spare both ends meet where the pivot puts the content: a view from 0 to 100 and
  // content 40 wide with pivot 0.5 leave 60, so it rests from 30 to 70.
  Rect range{position + view.max - bounds.max - spare * (1.0F - _content->Pivot()),
             position + view.min - bounds.min + spare * _content->Pivot()};
  for (int axis = 0; axis < 2; ++axis) {
    if (!ScrollsAlong(axis)) range.min[axis] = range.max[axis] = position[axis];
    // The two ends should agree here already, but rounding could leave the lower one above the
    // upper, and clamp needs them in order.
    if (spare[axis] > 0) range.max[axis] = range.min[axis];
  }
  return range;
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  // An axis with no span to divide by reports these values: the left and the top.
  Vec2 position(0, 1);
  for (int axis = 0; axis < 2; ++axis) {
    const float span = range.Size()[axis];
    if (span > kRestDistance) position[axis] = (range.max - _content->AnchoredPosition())[axis] / span;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
  GetRectTransform().ForceLayout();
  const Rect range = Range();
  Vec2 target = _content->AnchoredPosition();
  // The ends are swapped because the content moves against the view: 0 is at the range's upper
  // end.
  target[axis] = std::lerp(range.max[axis], range.min[axis], position);
  JumpTo(target);
}

void ScrollView::FocusOn(const RectTransform& item) {
  GetRectTransform().ForceLayout();
  const Affine fromWorld = _content->GetEntity().Parent()->LocalToWorld().Inverse();
  JumpTo(_content->AnchoredPosition() + Viewport().BoundsIn(fromWorld).Center() - item.BoundsIn(fromWorld).Center());
}

void ScrollView::JumpTo(Vec2 position) {
  const Rect range = Range();
  _content->SetAnchoredPosition(glm::clamp(position, range.min, range.max));
  StopGliding();
}

void ScrollView::BeginDrag(Vec2 point) {
  _grip = Grip{point, _content->AnchoredPosition()};
  StopGliding();
}

void ScrollView::Drag(Vec2 point) {
  if (!_grip) return;
  const Affine fromWorld = _content->GetEntity().Parent()->LocalToWorld().Inverse();
  // Reckoned from the start of the drag rather than from the last point, so errors don't add up
  // and a finger that comes back finds the content where it was.
  const Vec2 wanted = _grip->content + fromWorld.Vector(point - _grip->finger);
  const Rect range = Range();
  Vec2 position = glm::clamp(wanted, range.min, range.max);
  for (int axis = 0; axis < 2; ++axis) {
    const float pull = wanted[axis] - position[axis];
    // Resistance grows with the pull and never quite reaches the limit: 60 units beyond an end
    // show as 70 * 60 / (140 + 60) = 21.
    if (ScrollsAlong(axis)) position[axis] += kLongestPull * pull / (2 * kLongestPull + std::abs(pull));
  }
  _content->SetAnchoredPosition(position);
}

void ScrollView::Glide(float seconds) {
  const Rect range = Range();
  Vec2 position = _content->AnchoredPosition() + _velocity * seconds;
  const Vec2 inside = glm::clamp(position, range.min, range.max);
  for (int axis = 0; axis < 2; ++axis) {
    // Exponentials of the elapsed time make the decay much the same at any frame rate. In a
    // sixtieth of a second an overrun of 10 springs back to about 7.9.
    const float overrun = (position[axis] - inside[axis]) * std::exp(-kSpringRate * seconds);
    _velocity[axis] *= std::exp(-(overrun == 0 ? kGlideFriction : kOverrunFriction) * seconds);
    if (std::abs(_velocity[axis]) < kRestSpeed) _velocity[axis] = 0;
    position[axis] = inside[axis] + (std::abs(overrun) < kRestDistance ? 0 : overrun);
  }
  // The range carries rounding errors, which must not keep resting content astir.
  if (Distance(position, _content->AnchoredPosition()) > 1e-3F) _content->SetAnchoredPosition(position);
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::RealDelta();
  if (!_content || seconds <= 0) return;
  if (!_grip) Glide(seconds);
  const Vec2 position = _content->AnchoredPosition();
  // Taken from where the content is, so moves made by others, such as a tween, raise the event
  // too.
  const Vec2 step = position - std::exchange(_lastPosition, position);
  // At 60 frames a second this keeps about 72% of the old speed, which evens out jerky fingers.
  // Holding still before letting go lets the speed die away.
  if (_grip) _velocity = glm::mix(step / seconds, _velocity, std::exp(-kVelocitySmoothing * seconds));
  if (step != Vec2(0)) OnValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
  EndDrag();
  StopGliding();
}

}  // namespace bk
