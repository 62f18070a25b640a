/*
 * Cuts a script's line into words from the front. Between calls that succeed, the view starts at a
 * word or is empty, because both the constructor and `Next` end by skipping spaces and comments.
 * The view doesn't own its characters, so the line must outlive it.
 */
#include "playtest/words.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace bk {

std::string Words::Next() {
  if (IsEmpty()) throw PlayFailure("a word is missing");
  const bool quoted = _rest.front() == '"';
  if (quoted) _rest.remove_prefix(1);
  const std::size_t end = _rest.find(quoted ? '"' : ' ');
  if (quoted && end == std::string_view::npos) throw PlayFailure("a closing quote is missing");
  std::string word(_rest.substr(0, end));
  // The extra one drops the space or closing quote. From `wait 5` it takes 4 + 1 characters; the
  // last word may have nothing after it, hence the minimum.
  _rest.remove_prefix(std::min(word.size() + 1, _rest.size()));
  SkipSpace();
  return word;
}

double Words::Number() {
  const std::string word = Next();
  const auto number = ParseNumber(word);
  if (!number) throw PlayFailure("expected a number, found " + word);
  return *number;
}

bool Words::Take(std::string_view word) {
  if (IsEmpty() || Peek() != word) return false;
  Next();
  return true;
}

std::string Words::Rest() { return std::string(std::exchange(_rest, {})); }

void Words::SkipSpace() {
  _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
  if (_rest.starts_with('#')) _rest = {};
}

std::optional<double> ParseNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace bk
