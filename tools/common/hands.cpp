/*
 * Turns gestures into input events, each pushed to the queue and followed by one frame of the
 * game. A tap therefore takes two frames, and a drag of n steps takes n + 2. The map holds the
 * fingers that are down, with the last point of each.
 */
#include "common/hands.h"

namespace bk {
namespace {

using platform::FingerEvent;

/// Whole gestures use a finger that scripts don't, so they can be made while others are held.
constexpr FingerId kSpareFinger = 100;

}  // namespace

void Hands::Tap(Vec2 point) {
  Down(kSpareFinger, point);
  Up(kSpareFinger);
}

void Hands::Drag(Vec2 from, Vec2 to, int frames) {
  Down(kSpareFinger, from);
  // Starts at 1 because Down has already reported the start: 4 frames move to 25, 50, 75 and 100%
  // of the way.
  for (int i = 1; i <= frames; ++i) Move(kSpareFinger, glm::mix(from, to, static_cast<float>(i) / frames));
  Up(kSpareFinger);
}

void Hands::Down(FingerId finger, Vec2 point) {
  _fingers[finger] = point;
  Send(FingerEvent{FingerEvent::Phase::Down, finger, point});
}

void Hands::Move(FingerId finger, Vec2 point) {
  // Throws if the finger isn't down, as Up does too.
  _fingers.at(finger) = point;
  Send(FingerEvent{FingerEvent::Phase::Move, finger, point});
}

void Hands::Up(FingerId finger) {
  const Vec2 point = _fingers.at(finger);
  _fingers.erase(finger);
  Send(FingerEvent{FingerEvent::Phase::Up, finger, point});
}

void Hands::Type(const std::string& text) { Send(platform::TextEvent{text}); }

void Hands::Press(Key key) { Send(platform::KeyEvent{key}); }

void Hands::Send(platform::WindowEvent event) {
  Input::Instance().Push(std::move(event));
  _frame();
}

}  // namespace bk
