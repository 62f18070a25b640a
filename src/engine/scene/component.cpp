/*
 * Moves a component through its stages: created once, then enabled and disabled as its own switch
 * and its object's activity change. The IfDue methods check the state themselves, so callers may
 * ask at any time. Destruction is merely requested here and queued in the world.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/content/register.h"
#include "engine/scene/sequences.h"
#include "engine/scene/world.h"

namespace bk {
namespace {

Sequence CallAfter(float seconds, std::function<void()> call) {
  // The coroutine takes its parameters by value, so the call outlives the caller's copy.
  co_await Seconds(seconds);
  call();
}

}  // namespace

REGISTER_TYPE(Component)

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (enabled) {
    EnableIfDue();
  } else {
    DisableIfLive();
  }
}

void Component::DestroyComponent() {
  if (std::exchange(_destroyRequested, true)) return;
  _doomed = true;
  World::Instance()._doomedComponents.emplace_back(this);
}

SequenceHandle Component::Run(Sequence sequence) {
  // Asks whether it should be live, not whether it is, so OnCreate can already start sequences.
  if (!ShouldBeLive()) return {};
  return Sequences::Instance().Start(*this, std::move(sequence));
}

SequenceHandle Component::RunAfter(float seconds, std::function<void()> call) {
  return Run(CallAfter(seconds, std::move(call)));
}

void Component::StopSequences() {
  // The list is emptied before anything is stopped, so the loop runs over a list that nobody else
  // changes.
  for (SequenceHandle& sequence : std::exchange(_sequences, {})) sequence.Stop();
}

bool Component::ShouldBeLive() const { return _enabled && _entity->IsActive(); }

void Component::CreateIfDue() {
  if (_stage != Stage::Fresh || !_entity->IsActive() || _destroyRequested) return;
  // Keeps a nested call from creating it twice, and EnableIfDue from enabling it before OnCreate
  // returns.
  _stage = Stage::Creating;
  _creationNumber = ++World::Instance()._componentsCreated;
  OnCreate();
  _stage = Stage::Created;
}

void Component::EnableIfDue() {
  if (_live || _stage < Stage::Created || !ShouldBeLive() || _destroyRequested) return;
  // Set before the handler, so that switching off within OnEnable still leads to OnDisable.
  _live = true;
  QueueFirstFrameIfDue();
  OnEnable();
}

void Component::QueueFirstFrameIfDue() {
  if (_stage != Stage::Created) return;
  _stage = Stage::AwaitingFirstFrame;
  World::Instance()._pendingFirstFrames.push({{FirstFrameOrder(), _creationNumber}, this});
}

void Component::DisableIfLive() {
  StopSequences();
  if (std::exchange(_live, false)) OnDisable();
}

}  // namespace bk
