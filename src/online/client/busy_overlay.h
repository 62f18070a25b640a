#pragma once

#include "engine/scene/component.h"

namespace bk {

/// Covers the screen while the player waits for the ranked service.
class BusyOverlay final : public Component {
 public:
  /// Awaits the request behind the overlay. That goes when the request ends, even by being abandoned with its owner.
  template <class T>
  Task<T> During(Task<T> request) {
    const Hold hold(*this);
    co_return co_await request;
  }

 private:
  class Hold {
   public:
    explicit Hold(BusyOverlay& overlay) : _overlay(overlay) { overlay.CountRequests(1); }
    ~Hold() {
      if (_overlay) _overlay->CountRequests(-1);
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    Ref<BusyOverlay> _overlay;
  };

  void CountRequests(int change);

  int _requests = 0;

  AUTHORED(BusyOverlay, Component)
};

}  // namespace bk
