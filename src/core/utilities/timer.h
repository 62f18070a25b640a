/*
 * Counts down by whatever its owner passes to `Tick`, and raises an event at each start and when a
 * tick uses up the time.
 */
#pragma once

#include "engine/base/event.h"

namespace bk {

/// A countdown that its owner ticks. It starts out finished.
class Timer {
 public:
  explicit Timer(float duration = 0) : _duration(duration) {}

  float Duration() const { return _duration; }
  void SetDuration(float duration) { _duration = duration; }
  float TimeLeft() const { return _timeLeft; }
  bool IsFinished() const { return _timeLeft <= 0; }

  void Start() { Start(_duration); }
  void Start(float duration) {
    _duration = _timeLeft = duration;
    OnStarted.Raise();
  }
  /// Raises nothing.
  void Stop() { _timeLeft = 0; }
  void Tick(float seconds) {
    if (IsFinished()) return;
    _timeLeft -= seconds;
    if (!IsFinished()) return;
    // Cleared before the event, so that a handler may call `Start` again and keep its new time.
    _timeLeft = 0;
    OnFinished.Raise();
  }

  Event<> OnStarted;
  Event<> OnFinished;

 private:
  float _duration;
  float _timeLeft = 0;
};

}  // namespace bk
