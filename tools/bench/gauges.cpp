/*
 * Reads processor time, process age and heap use from Linux and glibc, and sums up timings for the
 * report.
 */
#include "bench/gauges.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <numeric>
#include <span>
#include <stdexcept>
#include <string>

namespace bk {
namespace {

double SecondsOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double MeanOf(std::span<const double> values) {
  return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

}  // namespace

double ThreadSeconds() { return SecondsOn(CLOCK_THREAD_CPUTIME_ID); }

double ProcessAgeSeconds() {
  constexpr int kStartTimeField = 22;
  std::ifstream status("/proc/self/stat");
  std::string field;
  for (int i = 0; i < kStartTimeField; ++i) status >> field;
  if (!status) throw std::runtime_error("can't tell when the process began");
  // The field counts clock ticks from boot, so it is set against the boot clock: 12345 ticks at
  // 100 a second are 123.45 seconds.
  return SecondsOn(CLOCK_BOOTTIME) - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double HeapMegabytes() {
  const auto heap = mallinfo2();
  // Large blocks are mapped on their own, outside the first figure.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

double Timings::Mean() const { return MeanOf(_seconds); }

double Timings::SlowestOverMedian() const {
  std::vector<double> sorted = _seconds;
  std::ranges::sort(sorted);
  // Needs at least 100 timings. Of 1000, the last 10 are averaged and divided by the one at index
  // 500.
  return MeanOf(std::span(sorted).last(sorted.size() / 100)) / sorted.at(sorted.size() / 2);
}

void Report(std::string_view name, double value) { fmt::print("{} {:.3g}\n", name, value); }

}  // namespace bk
