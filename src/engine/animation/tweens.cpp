/*
 * Turns each running tween's elapsed time, on its own choice of clock, into eased progress for its
 * callback, and drops the tweens that have ended.
 */
#include "engine/animation/tweens.h"

#include <utility>

#include "engine/base/clock.h"

namespace bk {

void TweenState::Advance() {
  const double elapsed = (realTime ? Time::RealNow() : Time::Now()) - madeAt - delay;
  if (elapsed < 0) return;

  if (loop != Tween::Loop::Once && seconds > 0) {
    // A yoyo lap runs from 0 to 2 and is folded back, so 1.25 laps gives 0.75.
    const auto laps = static_cast<float>(std::fmod(elapsed / seconds, loop == Tween::Loop::Yoyo ? 2 : 1));
    apply(Eased(ease, laps > 1 ? 2 - laps : laps));
  } else if (!Time::HasReached(elapsed, seconds)) {
    apply(Eased(ease, static_cast<float>(elapsed / seconds)));
  } else {
    apply(1);
    // Marked over before the call, so the handle already reads as finished inside it.
    if (!std::exchange(over, true) && onComplete) onComplete();
  }
}

void Tweens::Advance() {
  // A callback may add tweens and so move the vector's storage, hence the index; the fixed count
  // leaves the new ones for the next call.
  for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
    if (_running[i]->IsRunning()) _running[i]->Advance();
  }
  std::erase_if(_running, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace bk
