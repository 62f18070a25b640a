/*
 * Starts coroutines for components and resumes them pass by pass. Each run goes up to the next
 * wait, which records itself and the innermost coroutine in the cursor. The next pass reads that
 * cursor to decide whether to resume.
 */
#include "engine/scene/sequences.h"

#include "engine/base/clock.h"

namespace bk {

RunningSequence::RunningSequence(Component& owner, Sequence sequence) : _owner(owner), _sequence(std::move(sequence)) {
  _sequence->_handle.promise().cursor = &_cursor;
  _cursor.resumeAt = _sequence->_handle;
}

void RunningSequence::Stop() {
  _stopped = true;
  // A coroutine must not be destroyed while it executes, so one that stops itself is freed in
  // `Resume`, after it has suspended.
  if (!_executing) _sequence.reset();
}

void RunningSequence::Resume() {
  _executing = true;
  _cursor.resumeAt.resume();
  _executing = false;
  _waitingSinceFrame = Time::Frame();
  if (_stopped || _sequence->_handle.done()) Stop();
  _waitsForEndOfFrame = IsRunning() && _cursor.wait->IsForEndOfFrame();
}

bool RunningSequence::IsDue(bool endOfFrame) const {
  if (_waitsForEndOfFrame != endOfFrame || !IsRunning() || !_owner || _owner->IsDoomed()) return false;
  // In the ordinary pass a wait lasts at least until the next frame, even if it is over at once.
  return (endOfFrame || _waitingSinceFrame != Time::Frame()) && _cursor.wait->IsOver();
}

SequenceHandle Sequences::Start(Component& owner, Sequence sequence) {
  RunningSequence& running = *_running.emplace_back(std::make_unique<RunningSequence>(owner, std::move(sequence)));
  const SequenceHandle handle(running);
  std::erase_if(owner._sequences, [](const SequenceHandle& earlier) { return !earlier.IsRunning(); });
  owner._sequences.push_back(handle);
  running.Resume();
  return handle;
}

void Sequences::Resume(bool endOfFrame) {
  // The count is fixed first, so sequences started during the pass aren't visited in it. Indexing
  // stays valid when the vector grows.
  for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
    if (_running[i]->IsDue(endOfFrame)) _running[i]->Resume();
  }
  std::erase_if(_running, [](const auto& running) { return !running->IsRunning(); });
}

}  // namespace bk
