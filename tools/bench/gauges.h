#pragma once

#include <string_view>
#include <vector>

namespace bk {

inline constexpr double kMegabyte = 1024 * 1024;

/// The processor time that this thread has had since it began. It leaves out whatever else the machine is busy with.
double ThreadSeconds();
/// The time on the wall since this process began, rounded up to the system's tick.
double ProcessAgeSeconds();
/// What the allocator has handed out and not got back.
double HeapMegabytes();

/// The times that some piece of work took.
class Timings {
 public:
  template <class Work>
  void Take(Work work) {
    const double start = ThreadSeconds();
    work();
    _seconds.push_back(ThreadSeconds() - start);
  }

  double Mean() const;
  /// The mean of the slowest hundredth of them, over their median.
  double SlowestOverMedian() const;

 private:
  std::vector<double> _seconds;
};

/// One `name value` line on the standard output.
void Report(std::string_view name, double value);

}  // namespace bk
