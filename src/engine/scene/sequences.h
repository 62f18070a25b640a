#pragma once

#include <memory>
#include <vector>

#include "engine/base/service.h"
#include "engine/scene/component.h"

namespace bk {

/// A started sequence, with the component that it belongs to.
class RunningSequence final : public Object {
 public:
  RunningSequence(Component& owner, Sequence sequence);

  bool IsRunning() const { return _sequence.has_value() && !_stopped; }
  /// One that stops itself still runs on to its next wait.
  void Stop();
  /// Runs it up to its next wait.
  void Resume();
  bool IsDue(bool endOfFrame) const;

 private:
  Ref<Component> _owner;
  SequenceCursor _cursor;
  std::optional<Sequence> _sequence;
  long _waitingSinceFrame = 0;
  bool _waitsForEndOfFrame = false;
  bool _stopped = false;
  bool _executing = false;
};

/// Resumes the running sequences, in the order in which they were started.
class Sequences : public Service<Sequences> {
 public:
  SequenceHandle Start(Component& owner, Sequence sequence);
  void ResumeDue() { Resume(false); }
  void ResumeEndOfFrame() { Resume(true); }

 private:
  void Resume(bool endOfFrame);

  std::vector<std::unique_ptr<RunningSequence>> _running;
};

}  // namespace bk
