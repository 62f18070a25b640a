#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/base/ref.h"

namespace bk {

class Wait;

/// Where a running sequence stands: the innermost coroutine, and what that waits for.
struct SequenceCursor {
  std::coroutine_handle<> resumeAt;
  Wait* wait = nullptr;
};

/// Base of all that a sequence can `co_await`. Every wait yields, and is then asked once a frame whether it is over.
/// A wait is destroyed with its sequence, so its destructor is the place to cancel what it started.
class Wait {
 public:
  Wait() = default;
  Wait(const Wait&) = delete;
  Wait& operator=(const Wait&) = delete;
  virtual ~Wait() = default;

  virtual bool IsOver() = 0;
  virtual bool IsForEndOfFrame() const { return false; }

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) {
    *waiting.promise().cursor = {waiting, this};
  }
  void await_resume() const {}
};

/// Waits in game time.
class Seconds final : public Wait {
 public:
  explicit Seconds(double seconds);
  bool IsOver() override;

 private:
  double _due;
};

/// Waits in real time, whatever the time scale.
class RealSeconds final : public Wait {
 public:
  explicit RealSeconds(double seconds);
  bool IsOver() override;

 private:
  double _due;
};

class NextFrame final : public Wait {
 public:
  bool IsOver() override { return true; }
};

/// Resumes after this frame's updates and layout.
class EndOfFrame final : public Wait {
 public:
  bool IsOver() override { return true; }
  bool IsForEndOfFrame() const override { return true; }
};

namespace detail {

template <class T>
struct TaskResult {
  void return_value(T value) { result.emplace(std::move(value)); }
  T Take() { return std::move(*result); }

  std::optional<T> result;
};

template <>
struct TaskResult<void> {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

/// A coroutine that does nothing until a component runs it or another one awaits it for its result.
/// Its parameters outlive the call that made it, so take them by value; and never make one from a capturing lambda.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
  };

  struct promise_type : detail::TaskResult<T> {
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    [[noreturn]] void unhandled_exception() const { std::terminate(); }

    SequenceCursor* cursor = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (_handle) _handle.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    _handle.promise().cursor = caller.promise().cursor;
    _handle.promise().caller = caller;
    return _handle;
  }
  T await_resume() { return _handle.promise().Take(); }

 private:
  friend class RunningSequence;

  explicit Task(Handle handle) : _handle(handle) {}

  Handle _handle;
};

using Sequence = Task<void>;

class RunningSequence;

/// Lets the one who started a sequence stop it. Harmless when empty, or when the sequence is over.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(Ref<RunningSequence> running) : _running(running) {}

  bool IsRunning() const;
  void Stop();

 private:
  Ref<RunningSequence> _running;
};

}  // namespace bk
