/*
 * Follows each finger from its press to its lift in a map of touches. Press records the control
 * and the scroll views under the finger, Move reports leaving and returning or hands the touch
 * over to a drag, and Lift ends either one. A touch that starts to drag gives up its control, so
 * it can't also click.
 */
#include "engine/ui/pointers.h"

#include <utility>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvases.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"

namespace bk {
namespace {

using Phase = platform::FingerEvent::Phase;

Entity* FrontmostAt(Vec2 point) {
  const std::vector<Entity*> hits = Canvases::Raycast(point);
  return hits.empty() ? nullptr : hits.front();
}

// Climbs from the hit to the nearest running control, so a label or picture inside a button counts
// as the button.
Control* ControlOf(const Entity* hit) {
  for (; hit; hit = hit->Parent()) {
    if (auto* control = hit->Find<Control>(); control && control->IsRunning()) return control;
  }
  return nullptr;
}

}  // namespace

Pointers::Pointers() {
  Input::Instance().OnFingerForCanvas.Subscribe(this, [this](Phase phase, const Finger& finger) {
    if (phase == Phase::Down) Press(finger);
    const auto touch = _touches.find(finger.id);
    // A finger that went down on nothing has no touch, so its moves and lift are ignored.
    if (touch == _touches.end()) return;
    if (phase == Phase::Move) Move(finger, touch->second);
    // Taken out of the map first, so that the finger no longer counts as holding anything while
    // the handlers run.
    if (phase == Phase::Up) Lift(finger, _touches.extract(touch).mapped());
  });
}

void Pointers::Press(const Finger& finger) {
  Entity* hit = FrontmostAt(finger.position);
  if (!hit) return;
  Touch touch;
  touch.canvas = hit->FindInParents<Canvas>();
  for (const Entity* above = hit; above; above = above->Parent()) {
    auto* view = above->Find<ScrollView>();
    if (!view || !view->IsRunning()) continue;
    // Any press stops the gliding views above it, even when a control takes the press.
    view->StopGliding();
    touch.scrollViews.emplace_back(view);
  }
  Control* control = ControlOf(hit);
  const auto holds = [control](const auto& other) { return other.second.control == control; };
  // One finger to a control: a second one on it is recorded without the control, but may still
  // drag a view.
  if (control && control->AcceptsInput() && std::ranges::none_of(_touches, holds)) touch.control = control;
  _touches[finger.id] = touch;
  if (touch.control) touch.control->OnPointerDown();
}

void Pointers::Move(const Finger& finger, Touch& touch) {
  if (!touch.canvas) return;
  if (finger.dragged) TryToDrag(finger, touch);
  if (touch.dragged) touch.dragged->Drag(touch.canvas->ScreenToWorld(finger.position));
  if (!touch.control) return;
  const bool over = ControlOf(FrontmostAt(finger.position)) == touch.control;
  // Told only on a change. The flag starts as true, so the first call can only be an exit.
  if (std::exchange(touch.overControl, over) == over) return;
  if (over) {
    touch.control->OnPointerReturn();
  } else {
    touch.control->OnPointerExit();
  }
}

void Pointers::TryToDrag(const Finger& finger, Touch& touch) {
  // Taking the views out makes this a single attempt: later moves of the finger find none and
  // return.
  std::vector<Ref<ScrollView>> views = std::exchange(touch.scrollViews, {});
  std::erase_if(views, [this](const Ref<ScrollView>& view) {
    const auto drags = [&view](const auto& other) { return other.second.dragged.Get() == view.Get(); };
    return !view || !view->IsRunning() || std::ranges::any_of(_touches, drags);
  });
  if (views.empty()) return;
  const Vec2 travel = glm::abs(finger.position - finger.downPosition);
  // A travel of (30, 10) looks for the nearest view that scrolls sideways. If none does, the
  // nearest view of all is dragged. A tie counts as vertical.
  const int axis = travel.x > travel.y ? 0 : 1;
  const auto along = std::ranges::find_if(views, [axis](const auto& view) { return view->ScrollsAlong(axis); });
  touch.dragged = along == views.end() ? views.front() : *along;
  touch.dragged->BeginDrag(touch.canvas->ScreenToWorld(finger.position));
  // The control is released without a click and forgotten, so Lift won't release it again.
  if (Control* control = std::exchange(touch.control, {})) control->OnPointerUp();
}

void Pointers::Lift(const Finger& finger, const Touch& touch) {
  if (touch.dragged) touch.dragged->EndDrag();
  if (!touch.control) return;
  // Looked up before the release, whose handler may change what lies under the finger.
  const bool over = ControlOf(FrontmostAt(finger.position)) == touch.control;
  touch.control->OnPointerUp();
  // A second finger must not undo, or add to, what the click that leaves the scene has set up for the next.
  if (over && touch.control->AcceptsInput() && !Scenes::IsLeaving()) touch.control->OnPointerClick();
}

}  // namespace bk
