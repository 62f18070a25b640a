/*
 * Timed waits compare a stored due time with their clock, and handles forward to a sequence that
 * may be gone.
 */
#include "engine/scene/sequence.h"

#include "engine/base/clock.h"
#include "engine/scene/sequences.h"

namespace bk {

// Made at time 10 for 2 seconds, it is due at 12, however late it is awaited.
Seconds::Seconds(double seconds) : _due(Time::Now() + seconds) {}

bool Seconds::IsOver() { return Time::HasReached(Time::Now(), _due); }

RealSeconds::RealSeconds(double seconds) : _due(Time::RealNow() + seconds) {}

bool RealSeconds::IsOver() { return Time::HasReached(Time::RealNow(), _due); }

bool SequenceHandle::IsRunning() const { return _running && _running->IsRunning(); }

void SequenceHandle::Stop() {
  if (_running) _running->Stop();
}

}  // namespace bk
