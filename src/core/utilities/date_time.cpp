/*
 * Converts spans and dates to and from text, for the saves and for the clock of a server. Each
 * parser matches the whole text against a strict form, then checks the ranges that the form can't
 * express, and gives nothing if either fails. The parsers share the helpers for the clock time and
 * the day, so the group numbers passed to those must follow the order of the groups in each form.
 */
#include "core/utilities/date_time.h"

#include <fmt/format.h>

#include <array>
#include <regex>

#include "core/utilities/lists.h"

namespace bk {
namespace {

namespace chrono = std::chrono;
using Match = std::match_results<std::string_view::const_iterator>;

constexpr std::size_t kFractionDigits = 7;
// The last step before the days would need an eighth digit, which the parser doesn't take.
constexpr TimeSpan kLongest = chrono::days(10'000'000) - TimeSpan(1);
// The last step of the year 9999, as the text has room for four digits of a year.
constexpr DateTime kLatest = chrono::sys_days(chrono::year(10000) / 1 / 1) - TimeSpan(1);

// The match points into the text, so the text must outlive it.
bool Matches(std::string_view text, Match& match, const std::regex& form) {
  return std::regex_match(text.begin(), text.end(), match, form);
}

// An optional group that is absent counts as 0. The forms allow at most seven digits in a group,
// so the conversion can't overflow.
int Number(const Match& match, std::size_t group) { return match[group].matched ? std::stoi(match.str(group)) : 0; }

/// Hours, minutes and seconds from three groups in a row.
std::optional<TimeSpan> ClockTime(const Match& match, std::size_t group) {
  const int hours = Number(match, group);
  const int minutes = Number(match, group + 1);
  const int seconds = Number(match, group + 2);
  // The form lets any two digits through, such as 24:00:00 or a leap second of 60; both are
  // refused here.
  if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  return chrono::hours(hours) + chrono::minutes(minutes) + chrono::seconds(seconds);
}

TimeSpan Fraction(std::string digits) {
  // Zeros go on the right because these are decimals: "25" becomes 2500000 steps, a quarter of a
  // second, and an absent fraction becomes 0.
  digits.resize(kFractionDigits, '0');
  return TimeSpan(std::stoi(digits));
}

std::optional<chrono::sys_days> Day(int year, int month, int day) {
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // Refuses days such as 30 February, and also month 0, which ParseHttpDate passes for an unknown
  // month name.
  if (year < 1 || !date.ok()) return std::nullopt;
  return date;
}

std::string FormatClockTime(TimeSpan sinceMidnight) {
  const chrono::hh_mm_ss clock(sinceMidnight);
  std::string text =
      fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
  if (clock.subseconds().count() != 0) text += fmt::format(".{:07}", clock.subseconds().count());
  return text;
}

}  // namespace

std::string FormatTimeSpan(TimeSpan span) {
  span = std::min(span, kLongest);  // Or it couldn't be read back.
  // The days are split off first, so 25 hours are written as "1.01:00:00".
  const auto days = chrono::floor<chrono::days>(span);
  return (days.count() > 0 ? fmt::format("{}.", days.count()) : "") + FormatClockTime(span - days);
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
  // Seven digits of days leave room to add to the span without overflow.
  static const std::regex kForm(R"((?:(\d{1,7})\.)?(\d\d):(\d\d):(\d\d)(?:\.(\d{1,7}))?)");
  Match match;
  if (!Matches(text, match, kForm)) return std::nullopt;
  const auto clock = ClockTime(match, 2);
  if (!clock) return std::nullopt;
  return chrono::days(Number(match, 1)) + *clock + Fraction(match.str(5));
}

std::string FormatIsoDate(DateTime time) {
  const auto day = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(day);
  std::string clock = FormatClockTime(time - day);
  // Turns "09.2500000" into "09.25". Without the check for a point, a whole time such as
  // "14:05:10" would lose its last zero.
  if (clock.find('.') != std::string::npos) clock.erase(clock.find_last_not_of('0') + 1);
  return fmt::format("{:04}-{:02}-{:02}T{}+00:00", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), clock);
}

std::optional<DateTime> ParseIsoDate(std::string_view text) {
  static const std::regex kForm(
      R"((\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)(?:\.(\d{1,7}))?(?:Z|([+-])([01]\d):([0-5]\d)))");
  Match match;
  if (!Matches(text, match, kForm)) return std::nullopt;
  const auto day = Day(Number(match, 1), Number(match, 2), Number(match, 3));
  const auto clock = ClockTime(match, 4);
  if (!day || !clock) return std::nullopt;
  const auto offset = chrono::hours(Number(match, 9)) + chrono::minutes(Number(match, 10));
  // The text holds local time, so a positive offset is subtracted: 14:05+02:00 is 12:05 UTC. With
  // "Z" the offset groups are absent and count as 0.
  const DateTime time = *day + *clock + Fraction(match.str(7)) + (match.str(8) == "-" ? offset : -offset);
  // The offset can push a time at either end out of the supported years.
  return std::clamp(time, kNeverSet, kLatest);
}

std::optional<DateTime> ParseHttpDate(std::string_view text) {
  static constexpr std::array<std::string_view, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static const std::regex kForm(R"((\w{3}), (\d\d) (\w{3}) (\d{4}) (\d\d):(\d\d):(\d\d) GMT)");
  Match match;
  if (!Matches(text, match, kForm)) return std::nullopt;
  const auto day = Day(Number(match, 4), IndexOf(kMonths, match.str(3)) + 1, Number(match, 2));
  const auto clock = ClockTime(match, 5);
  // The weekday must agree with the date. Its encoding counts from Sunday as 0, which fixes the
  // order of the names above.
  if (!day || !clock || kWeekdays.at(chrono::weekday(*day).c_encoding()) != match.str(1)) return std::nullopt;
  return *day + *clock;
}

}  // namespace bk
