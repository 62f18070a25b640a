#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bk {

class PlayFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What is left of a script's line. Words are parted by spaces; double quotes make one word of several, and a word
/// that starts with "#" starts a comment. Asking for what isn't there throws a `PlayFailure`.
class Words {
 public:
  explicit Words(std::string_view line) : _rest(line) { SkipSpace(); }

  bool IsEmpty() const { return _rest.empty(); }
  std::string Peek() const { return Words(*this).Next(); }
  std::string Next();
  double Number();
  int Integer() { return static_cast<int>(Number()); }
  /// Takes the next word if it is this one.
  bool Take(std::string_view word);
  /// The rest of the line, as it is written.
  std::string Rest();

 private:
  void SkipSpace();

  std::string_view _rest;
};

/// None unless the whole text is a number.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace bk
