/*
 * Rounds a number, prints it in fixed point and trims the text; `NumberText` merely works out how
 * many decimals to ask `RoundedText` for.
 */
#include "engine/text/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/platform.h"

namespace bk {

std::string NumberText(double value) {
  constexpr int kDigits = 6;
  if (value == 0 || !std::isfinite(value)) return RoundedText(value);
  // 123.456789 has 3 whole digits, which leaves 3 decimals: 123.457. Zero has no logarithm, hence
  // the early return.
  const int wholeDigits = static_cast<int>(std::floor(std::log10(std::abs(value)))) + 1;
  return RoundedText(value, std::max(kDigits - wholeDigits, 0));
}

std::string RoundedText(double value, int decimals) {
  const double shift = std::pow(10.0, decimals);
  // Adding 0.0 turns -0 into 0, so -0.2 without decimals reads "0".
  std::string text = fmt::format("{:.{}f}", std::round(value * shift) / shift + 0.0, decimals);
  const std::size_t point = text.find('.');
  // Without a point the zeros at the end count: 100 must not become 1.
  if (point == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.size() == point + 1) return text.substr(0, point);
  return text.replace(point, 1, platform::Platform::Current().GetDevice().decimalSeparator);
}

}  // namespace bk
