#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "playtest/play.h"

namespace bk {

/// Something that scripts can name. Defining one as a global enters it.
template <class Function>
struct Term {
  /// The first word of `usage` is its name.
  Term(std::string_view usage, std::string_view help, Function function)
      : usage(usage), help(help), run(std::move(function)) {
    All().emplace(usage.substr(0, usage.find(' ')), this);
  }

  static std::map<std::string_view, const Term*>& All() {
    static std::map<std::string_view, const Term*> all;
    return all;
  }

  static const Term& Named(const std::string& name) {
    const auto found = All().find(name);
    if (found == All().end()) throw PlayFailure("unknown word \"" + name + "\"; see --commands");
    return *found->second;
  }

  std::string_view usage;
  std::string_view help;
  Function run;
};

/// What a line starts with. It takes its arguments from the words.
using Command = Term<std::function<void(Play&, Words&)>>;
/// What a condition can compare. It takes its arguments from the words, and gives a text or a number's digits.
using Value = Term<std::function<std::string(Words&)>>;

}  // namespace bk
