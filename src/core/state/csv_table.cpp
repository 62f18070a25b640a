/*
 * Reads number tables from the game's content in two steps: the text is cut into lines, then each
 * line is parsed as one number. Both list loaders share one template, so floats and integers
 * follow the same rules.
 */
#include "core/state/csv_table.h"

#include <charconv>
#include <cmath>

#include "engine/content/content.h"
#include "platform/log.h"

namespace bk {
namespace {

// The whole trimmed text must be one finite number: "12abc" fails, as does "1.5" for an int. A
// blank line shrinks to empty text, which also fails.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  // std::from_chars takes a minus sign but no plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);

  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

template <class Number>
std::optional<std::vector<Number>> LoadList(const std::string& path) {
  const auto lines = GetCsvLinesFromResources(path);
  if (!lines) return std::nullopt;
  std::vector<Number> numbers;
  // A skipped line leaves no gap: "3", "x", "5" give {3, 5}, so later values move up one place.
  for (const std::string& line : *lines) {
    if (const auto number = ParseNumber<Number>(line)) {
      numbers.push_back(*number);
    } else {
      Log::Warning("Could not parse line: {}", line);
    }
  }
  return numbers;
}

}  // namespace

std::optional<std::vector<std::string>> GetCsvLinesFromResources(const std::string& path) {
  const auto text = Content::Instance().ReadText("tables/" + path + ".csv");
  if (!text) {
    Log::Error("CSV file not found in Resources!");
    return std::nullopt;
  }
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text->size();) {
    const std::size_t end = std::min(text->find_first_of("\r\n", start), text->size());
    // Empty stretches are dropped, which also makes "\r\n" count as one line break.
    if (end > start) lines.push_back(text->substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::optional<std::vector<float>> LoadFloatListFromCsv(const std::string& path) { return LoadList<float>(path); }

std::optional<std::vector<int>> LoadIntListFromCsv(const std::string& path) { return LoadList<int>(path); }

}  // namespace bk
