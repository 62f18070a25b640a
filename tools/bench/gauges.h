#pragma once

#include <string_view>
#include <vector>

namespace bk {

inline constexpr double kMegabyte = 1024 * 1024;

/// The processor time that this thread has had since it began. It leaves out whatever else the machine is busy with.
double ThreadSeconds();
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
  /// The time that this share of them stay within.
  double Quantile(double share) const;

 private:
  std::vector<double> _seconds;
};

/// One `name value` line on the standard output.
void Report(std::string_view name, double value);

}  // namespace bk
