#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/service.h"
#include "platform/window_event.h"

namespace bk {

using Key = platform::Key;
using FingerId = std::int64_t;

/// A finger on the screen, or the mouse while its button is held. Points are pixels from the lower left.
struct Finger {
  FingerId id = 0;
  Vec2 position{0};
  Vec2 downPosition{0};
  /// It has strayed from where it went down, so lifting it is no tap.
  bool dragged = false;
};

/// Fingers and keys. Everything comes in through `Push`, from a window and from a scripted play alike.
class Input : public Service<Input> {
 public:
  /// Where the primary finger is, or was last. A finger that goes down while there is no primary one becomes it.
  static Vec2 PrimaryPosition() { return Instance()._primaryPosition; }

  /// Whether something is taking typed text, so that the window should send it.
  static bool WantsTextEntry() { return Instance()._textEntry; }
  static void SetTextEntry(bool on) { Instance()._textEntry = on; }

  /// Queues an event for the next frame.
  void Push(platform::WindowEvent event) { _queue.push_back(std::move(event)); }
  /// Raises the queued events, in order. Once a frame.
  void Dispatch();

  Event<const Finger&> OnFingerDown;
  Event<const Finger&> OnFingerMove;
  Event<const Finger&> OnFingerUp;
  /// The primary finger lifted without having dragged. Comes after its `OnFingerUp` and before the click it makes.
  Event<Vec2> OnTap;
  Event<Key> OnKey;
  Event<const std::string&> OnText;
  /// The canvas's turn, once the game has heard of the finger.
  Event<platform::FingerEvent::Phase, const Finger&> OnFingerForCanvas;

 private:
  void Handle(const platform::FingerEvent& event);
  void Press(FingerId id, Vec2 position);
  void Move(Finger& finger, Vec2 position);
  void Lift(Finger finger);

  std::vector<platform::WindowEvent> _queue;
  std::vector<Finger> _fingers;
  std::optional<FingerId> _primary;
  Vec2 _primaryPosition{0};
  bool _textEntry = false;
};

}  // namespace bk
