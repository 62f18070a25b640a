/*
 * Turns queued window events into finger, tap, key and text events. Dispatch empties the queue and
 * passes finger events to Handle, which goes by the phase and by whether the id is already in
 * _fingers. Press, Move and Lift keep that list and raise the events, to the game's listeners
 * before the canvas.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/render/screen.h"

namespace bk {
namespace {

using Phase = platform::FingerEvent::Phase;

/// How far a finger may stray and still tap, as a share of the screen's height.
constexpr float kTapSlop = 0.018F;

}  // namespace

void Input::Dispatch() {
  // The queue is swapped out first, so an event that a listener pushes waits for the next
  // Dispatch.
  for (const platform::WindowEvent& event : std::exchange(_queue, {})) {
    if (const auto* finger = std::get_if<platform::FingerEvent>(&event)) {
      Handle(*finger);
    } else if (const auto* typed = std::get_if<platform::TextEvent>(&event)) {
      OnText.Raise(typed->text);
    } else if (const auto* press = std::get_if<platform::KeyEvent>(&event)) {
      OnKey.Raise(press->key);
    }
  }
}

void Input::Handle(const platform::FingerEvent& event) {
  const auto finger = std::ranges::find(_fingers, event.finger, &Finger::id);
  if (finger == _fingers.end()) {
    if (event.phase == Phase::Down) Press(event.finger, event.position);
    return;
  }
  if (event.phase == Phase::Down) {
    // Its release was lost. The old touch ends where it was, and taps nothing.
    finger->dragged = true;
    Lift(*finger);
    Press(event.finger, event.position);
    return;
  }
  // A release moves the finger first, so a last jump beyond the slop still rules out a tap.
  Move(*finger, event.position);
  if (event.phase == Phase::Up) Lift(*finger);
}

void Input::Press(FingerId id, Vec2 position) {
  const Finger& finger = _fingers.emplace_back(Finger{id, position, position});
  if (!_primary) {
    _primary = id;
    _primaryPosition = position;
  }
  OnFingerDown.Raise(finger);
  OnFingerForCanvas.Raise(Phase::Down, finger);
}

void Input::Move(Finger& finger, Vec2 position) {
  if (std::exchange(finger.position, position) == position) return;
  // Once set, this stays: at 1000 pixels of height, straying 19 and coming back is no tap.
  finger.dragged |= Distance(finger.downPosition, position) > kTapSlop * Screen::Size().y;
  if (_primary == finger.id) _primaryPosition = position;
  OnFingerMove.Raise(finger);
  OnFingerForCanvas.Raise(Phase::Move, finger);
}

// Takes a copy, since the erase would invalidate a reference into _fingers.
void Input::Lift(Finger finger) {
  std::erase_if(_fingers, [&finger](const Finger& each) { return each.id == finger.id; });
  OnFingerUp.Raise(finger);
  if (_primary == finger.id) {
    _primary.reset();
    if (!finger.dragged) OnTap.Raise(finger.position);
  }
  OnFingerForCanvas.Raise(Phase::Up, finger);
}

}  // namespace bk
