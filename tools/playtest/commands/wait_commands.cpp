// Conditions, and the two commands that test them.

#include <fmt/format.h>

#include <compare>

#include "common/sight.h"
#include "playtest/vocabulary.h"

namespace bk {
namespace {

// The text says what was found whether or not the condition holds, ready for a failure message.
struct Verdict {
  bool holds;
  std::string seen;
};

bool Compare(const std::string& left, const std::string& relation, const std::string& right) {
  const auto leftNumber = ParseNumber(left);
  const auto rightNumber = ParseNumber(right);
  // Compares as numbers only if both sides are numbers, else as text. So "10" is greater than "9",
  // though as text it would come first.
  const std::partial_ordering order = leftNumber && rightNumber ? *leftNumber <=> *rightNumber : left <=> right;
  if (relation == "==") return std::is_eq(order);
  if (relation == "!=") return std::is_neq(order);
  if (relation == "<") return std::is_lt(order);
  if (relation == "<=") return std::is_lteq(order);
  if (relation == ">") return std::is_gt(order);
  if (relation == ">=") return std::is_gteq(order);
  throw PlayFailure("unknown comparison " + relation);
}

// Takes just the words of its condition from the front, so that the caller can go on with what
// follows, such as "within".
Verdict Judge(Words& words) {
  const std::string first = words.Next();
  if (first == "shown" || first == "hidden") {
    const bool shown = Sight::Find(words.Next()) != nullptr;
    return {shown == (first == "shown"), shown ? "it is shown" : "it isn't shown"};
  }
  if (first == "says") {
    Entity* entity = Sight::Find(words.Next());
    const std::string said = entity ? Sight::Read(*entity) : "";
    // Part of the text is enough: "120 gold" satisfies a search for "gold".
    return {said.find(words.Next()) != std::string::npos, entity ? "it says " + said : "it isn't shown"};
  }
  // The value reads its own arguments first, which leaves the relation next: in "count Enemy ==
  // 3", run takes Enemy.
  const std::string value = Value::Named(first).run(words);
  const std::string relation = words.Next();
  return {Compare(value, relation, words.Next()), "it is " + value};
}

const Command kExpect("expect CONDITION", "Fails unless it holds now.", [](Play& play, Words& words) {
  play.Game();
  if (const Verdict verdict = Judge(words); !verdict.holds) throw PlayFailure(verdict.seen);
});

const Command kWait("wait SECONDS | CONDITION [within SECONDS]", "Lets real time pass.", [](Play& play, Words& words) {
  HeadlessGame& game = play.Game();
  // Peek leaves the number in place for Number() to read.
  if (ParseNumber(words.Peek())) {
    game.RunFor(words.Number());
    return;
  }
  // Judge uses up the words it reads, so this keeps a copy from before that and copies it again
  // for each test.
  const auto judge = [condition = words] {
    Words unread = condition;
    return Judge(unread);
  };
  // Its verdict is dropped. The call moves past the condition to reach "within", and a malformed
  // condition fails here at once instead of during the wait.
  Judge(words);
  const double seconds = words.Take("within") ? words.Number() : Play::kPatienceSeconds;
  play.Await([&] { return judge().holds; }, seconds,
             [&] { return fmt::format("after {} s {}", seconds, judge().seen); });
});

}  // namespace
}  // namespace bk
