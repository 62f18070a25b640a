#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

namespace bk {

/// A multicast callback. Subscribers run in subscription order, and a subscription ends with its subscriber.
/// Subscribing, unsubscribing, raising again and destroying the event are all safe during a raise; who joins during a
/// raise is not called by it. A copy of an event starts without subscribers.
///
/// A handler is a callable or a method of the subscriber. It takes either all of the arguments or none.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event& /*unused*/) {}
  Event(Event&&) noexcept = default;
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it takes nothing from the other, whichever that is.
  Event& operator=(const Event& /*unused*/) { return *this; }
  Event& operator=(Event&&) noexcept = default;
  ~Event() = default;

  template <class Subscriber, class Handler>
  void Subscribe(Subscriber* subscriber, Handler handler) {
    Add(*subscriber, Adapt(subscriber, std::move(handler)), false);
  }

  /// Subscribes for the next raise only.
  template <class Subscriber, class Handler>
  void SubscribeOnce(Subscriber* subscriber, Handler handler) {
    Add(*subscriber, Adapt(subscriber, std::move(handler)), true);
  }

  /// Ends every subscription of this subscriber.
  void Unsubscribe(const Object* subscriber) {
    if (!_state) return;
    for (const auto& slot : _state->slots) {
      if (slot->subscriber.Get() == subscriber) slot->subscriber = {};
    }
  }

  void Clear() {
    if (!_state) return;
    for (const auto& slot : _state->slots) slot->subscriber = {};
  }

  void Raise(Args... args) const {
    if (!_state) return;
    const std::shared_ptr<State> state = _state;
    ++state->raising;
    for (std::size_t i = 0, count = state->slots.size(); i < count; ++i) {
      Slot& slot = *state->slots[i];
      if (!slot.subscriber) continue;
      if (slot.once) slot.subscriber = {};
      slot.call(args...);
    }
    --state->raising;
  }

 private:
  using Call = std::function<void(Args...)>;

  struct Slot {
    Ref<const Object> subscriber;
    Call call;
    bool once = false;
  };
  struct State {
    std::vector<std::unique_ptr<Slot>> slots;
    int raising = 0;
  };

  template <class Subscriber, class Handler>
  static Call Adapt([[maybe_unused]] Subscriber* subscriber, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return Adapt(subscriber, std::bind_front(handler, subscriber));
    } else if constexpr (std::is_invocable_v<Handler&, Args&...>) {
      return handler;
    } else {
      return [handler = std::move(handler)](Args... /*unused*/) mutable { handler(); };
    }
  }

  void Add(const Object& subscriber, Call call, bool once) {
    if (!_state) _state = std::make_shared<State>();
    auto& slots = _state->slots;
    // Sweeping only when the list is about to grow keeps subscribing cheap and long-lived events small.
    if (_state->raising == 0 && slots.size() == slots.capacity()) {
      std::erase_if(slots, [](const auto& slot) { return !slot->subscriber; });
    }
    slots.push_back(std::make_unique<Slot>(Slot{subscriber, std::move(call), once}));
  }

  std::shared_ptr<State> _state;
};

}  // namespace bk
