#pragma once

#include "engine/base/service.h"

namespace bk {

/// The two clocks: game time follows the time scale, real time doesn't. Both move once a frame, and only by what the
/// loop hands in, so a run on a virtual clock is the same as one in a window.
class Time : public Service<Time> {
 public:
  /// The length of a physics step, in seconds of game time.
  static constexpr float kStep = 0.02F;
  /// After a stall, one frame moves game time by no more than this, times the time scale.
  static constexpr double kLongestFrame = 0.25;

  /// Seconds since the start.
  static double Now() { return Instance()._now; }
  static double RealNow() { return Instance()._realNow; }
  /// The seconds that this frame covers.
  static float Delta() { return Instance()._delta; }
  static float RealDelta() { return Instance()._realDelta; }
  static long Frame() { return Instance()._frame; }

  static float Scale() { return Instance()._scale; }
  /// Takes effect from the next frame.
  static void SetScale(float scale) { Instance()._scale = scale; }

  /// Whether a clock that reads `now` has come to `due`. Waits and tweens share this test, so they end together.
  static bool HasReached(double now, double due) { return now >= due - 1e-6; }

  /// How far game time has moved beyond the last physics step, as a share of a step.
  static float StepFraction();

  void BeginFrame(double realSeconds);
  /// Takes one physics step out of the game time that hasn't been stepped yet, if there is enough.
  bool TakeStep();

 private:
  double _now = 0;
  double _realNow = 0;
  double _unstepped = 0;
  float _delta = 0;
  float _realDelta = 0;
  float _scale = 1;
  long _frame = 0;
};

}  // namespace bk
