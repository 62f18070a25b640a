#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stop_token>
#include <thread>

namespace bk {

/// Ends the test program if it is still in this scope after the given time: for a fault that would make a test wait
/// for good.
class Deadline {
 public:
  explicit Deadline(std::chrono::seconds most)
      : _watch([this, most](const std::stop_token& stop) {
          std::unique_lock lock(_mutex);
          _woken.wait_for(lock, stop, most, [] { return false; });
          if (stop.stop_requested()) return;
          std::fputs("Still waiting at the test's deadline\n", stderr);
          std::abort();
        }) {}

 private:
  std::mutex _mutex;
  std::condition_variable_any _woken;
  std::jthread _watch;
};

}  // namespace bk
