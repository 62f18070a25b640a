#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bk {

/// Counts in steps of 100 ns, the precision of the saves.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A point in time, in the years 1 to 9999.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// The time of what hasn't happened yet: earlier than any other.
inline constexpr DateTime kNeverSet = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

inline TimeSpan SpanOfSeconds(double seconds) {
  return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

/// [d.]hh:mm:ss[.fffffff]
std::string FormatTimeSpan(TimeSpan span);
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

/// ISO 8601, as 2026-03-10T14:05:09.25+00:00. Any offset is read; UTC is written.
std::string FormatIsoDate(DateTime time);
std::optional<DateTime> ParseIsoDate(std::string_view text);

/// RFC 1123, as "Tue, 10 Mar 2026 14:05:09 GMT", and nothing looser.
std::optional<DateTime> ParseHttpDate(std::string_view text);

}  // namespace bk
