/*
 * Advances both clocks once a frame and hands out the game time in fixed steps.
 */
#include "engine/base/clock.h"

#include "engine/base/math.h"

namespace bk {

// TakeStep's tolerance can leave the remainder slightly below zero, hence the clamp.
float Time::StepFraction() { return Clamp01(static_cast<float>(Instance()._unstepped) / kStep); }

void Time::BeginFrame(double realSeconds) {
  const double capped = std::min(realSeconds, kLongestFrame);
  const double gameSeconds = capped * _scale;
  ++_frame;
  // Real time takes the whole stall, while the deltas are capped: a 2 s stall at scale 1 gives
  // deltas of 0.25.
  _realNow += realSeconds;
  _realDelta = static_cast<float>(capped);
  _now += gameSeconds;
  _delta = static_cast<float>(gameSeconds);
  _unstepped += gameSeconds;
}

bool Time::TakeStep() {
  if (!HasReached(_unstepped, kStep)) return false;
  _unstepped -= kStep;
  return true;
}

}  // namespace bk
