/*
 * Turns a valid text into a broken or extreme one, with every choice drawn from the caller's
 * random stream, so that the same stream and text give the same mutant. DamageBytes works on the
 * raw text, while TamperWithValues parses it, changes nodes found by PickNode and writes it out
 * again. MutateJson mixes both with a third way that plants a foreign value. What is parsed has to
 * be valid JSON, as Json::parse throws otherwise.
 */
#include "robustness/mutator.h"

#include <nlohmann/json.hpp>

namespace bk {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMostInt = std::numeric_limits<int>::max();
// The last entry is the lowest int, written so that no step of it overflows.
constexpr std::array kIntegers{0, 1, 2, 3, 4, 5, 6, 7, 30, 1000, 70000, -1, kMostInt, kMostInt - 1, -kMostInt - 1};
constexpr std::array kReals{0.0, 0.001, -40.5, 900.0, 1e9, -1e20, 3e38};
// The offsets push the first date before year 1 in UTC and the second past year 9999. The one in
// 2262 lies just beyond what 64-bit nanoseconds since 1970 can hold.
constexpr std::array kDates{"0001-01-01T00:00:00+14:00", "9999-12-31T23:59:59.9999999-14:00",
                            "1969-12-31T23:59:59+00:00", "2262-04-12T00:00:00+00:00", "2030-01-01T00:00:00+00:00"};
constexpr std::array kDurations{"00:00:00",          "23:59:59.9999999", "10675199.02:48:05.4775807",
                                "10675198.00:00:00", "-1.00:00:00",      "300.00:00:00"};
constexpr std::array kTexts{"", " ", "{0}{name}%s", "<color=#ff0000>", "a\nb\tc", "名前", "../../x"};
// Each is parsed before it is planted, so each has to be valid JSON by itself.
constexpr std::array kStrangers{"null", "[]", "{}", "true", "\"7\"", "0.5", "1e300", "4294967296", "[[null]]"};
// Pasted in as they are, so they need not be valid. They include YAML marks, a byte that UTF-8
// never uses and a byte order mark.
constexpr std::array kSplinters{"\"",
                                "{",
                                "}",
                                "[",
                                "]",
                                ",",
                                ":",
                                "\\",
                                "\n",
                                "- ",
                                "&a ",
                                "*a",
                                "? ",
                                "!!",
                                "\xff",
                                "\xef\xbb\xbf",
                                "-",
                                "e999",
                                "9999999999999999999"};

template <class List>
auto Pick(const List& list, RandomStream& random) {
  return list[random.Index(list.size())];
}

/// Walks down from the root, so that a lone field is as likely to be met as a long list.
Json& PickNode(Json& root, RandomStream& random) {
  Json* node = &root;
  // The root is always left if it has entries; below it, the walk stops at a container one time in
  // six. The reference returned points into the document and may dangle once that is changed.
  while (node->is_structured() && !node->empty() && (node == &root || random.Index(6) != 0)) {
    node = &*std::next(node->begin(), static_cast<std::ptrdiff_t>(random.Index(node->size())));
  }
  return *node;
}

std::string TextLike(const std::string& text, RandomStream& random) {
  // A T at position 10, as in 2030-01-01T00:00:00, marks a date; another text with a colon, such
  // as 9.00:00:00, counts as a duration.
  if (text.find(':') != std::string::npos)
    return text.find('T') == 10 ? Pick(kDates, random) : Pick(kDurations, random);
  return random.Index(4) == 0 ? std::string(3000, 'W') : Pick(kTexts, random);
}

// The list must not be empty. A swap may draw the same entry twice and then changes nothing.
void Rearrange(Json& list, RandomStream& random) {
  const std::size_t some = random.Index(list.size());
  const Json entry = list[some];
  switch (random.Index(4)) {
    case 0:
      return list.erase(some);
    case 1:
      return list.clear();
    case 2:
      return list[some].swap(list[random.Index(list.size())]);
    default:
      list.insert(list.end(), random.Index(4) == 0 ? 40 : 1, entry);
  }
}

void Tamper(Json& node, RandomStream& random) {
  if (node.is_boolean()) {
    // Integers are asked for before numbers, since is_number holds for both: 120 stays an integer
    // and 5000.5 a real. Nulls and empty containers are left as they are.
    node = !node.get<bool>();
  } else if (node.is_number_integer()) {
    node = Pick(kIntegers, random);
  } else if (node.is_number()) {
    node = Pick(kReals, random);
  } else if (node.is_string()) {
    node = TextLike(node, random);
  } else if (node.is_array() && !node.empty()) {
    Rearrange(node, random);
  } else if (node.is_object() && !node.empty()) {
    node.erase(std::next(node.begin(), static_cast<std::ptrdiff_t>(random.Index(node.size()))));
  }
}

}  // namespace

std::string DamageBytes(std::string text, RandomStream& random) {
  // One to three strikes, fewer if one of them empties the text.
  for (std::size_t left = 1 + random.Index(3); left > 0 && !text.empty(); --left) {
    const std::size_t at = random.Index(text.size());
    const std::size_t length = 1 + random.Index(12);
    switch (random.Index(7)) {
      case 0:
        text[at] = static_cast<char>(text[at] ^ (1 << random.Index(8)));
        break;
      case 1:
        text.resize(at);
        break;
      case 2:
        text.erase(at, length);
        break;
      case 3:
        // Near the end this also lengthens the text: with 5 characters, at 3 and length 4, two are
        // replaced by four zero bytes.
        text.replace(at, length, length, '\0');
        break;
      case 4:
        text.insert(at, text.substr(random.Index(text.size()), length));
        break;
      case 5:
        text.insert(at, random.Index(10) == 0 ? 100'000 : length, '[');
        break;
      default:
        text.insert(at, Pick(kSplinters, random));
    }
  }
  return text;
}

std::string TamperWithValues(const std::string& json, RandomStream& random) {
  Json document = Json::parse(json);
  // Mostly few, since any one change may get the whole refused.
  for (std::size_t left = 1 + random.Index(1 + random.Index(document.size())); left > 0; --left) {
    // The node is looked up afresh for each change, as the change before may have moved or removed
    // it.
    Tamper(PickNode(document, random), random);
  }
  return document.dump();
}

std::string MutateJson(const std::string& json, RandomStream& random) {
  // A quarter has its values tampered with, a quarter gets a foreign value and half have their
  // bytes damaged.
  const std::size_t way = random.Index(4);
  if (way == 0) return TamperWithValues(json, random);
  if (way > 1) return DamageBytes(json, random);
  Json document = Json::parse(json);
  Json& node = PickNode(document, random);
  node = Json::parse(Pick(kStrangers, random));
  return document.dump();
}

}  // namespace bk
