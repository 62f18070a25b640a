#include "bench/gauges.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <numeric>

namespace bk {

double ThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double HeapMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

double Timings::Mean() const {
  return std::reduce(_seconds.begin(), _seconds.end()) / static_cast<double>(_seconds.size());
}

double Timings::Quantile(double share) const {
  std::vector<double> sorted = _seconds;
  std::ranges::sort(sorted);
  return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size())));
}

void Report(std::string_view name, double value) { fmt::print("{} {:.3g}\n", name, value); }

}  // namespace bk
