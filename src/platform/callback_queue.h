#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace bk::platform {

/// Holds the services' results back until the next frame, as a real service's would be.
class CallbackQueue {
 public:
  void Post(std::function<void()> callback) { _pending.push_back(std::move(callback)); }

  /// Runs what was posted before this call, in order.
  void Deliver() {
    for (const auto& callback : std::exchange(_pending, {})) callback();
  }

 private:
  std::vector<std::function<void()>> _pending;
};

}  // namespace bk::platform
