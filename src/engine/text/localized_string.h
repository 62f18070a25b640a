#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bk {

class Binder;
class Node;

/// The value of one "{name}" in a text.
struct TextArgument {
  TextArgument(std::string_view name, std::string text) : name(name), text(std::move(text)) {}
  TextArgument(std::string_view name, int number);
  TextArgument(std::string_view name, double number);

  std::string_view name;
  std::string text;
};

using TextArguments = std::vector<TextArgument>;

/// Names one entry of the localisation tables. In content it is the entry's key, which English must have.
class LocalizedString {
 public:
  LocalizedString() = default;
  explicit LocalizedString(std::string key) : _key(std::move(key)) {}

  static LocalizedString FromContent(const Node& node, Binder& binder);

  bool IsEmpty() const { return _key.empty(); }
  const std::string& Key() const { return _key; }

  /// The text in the selected language, else in English. A placeholder without an argument stays, and is logged.
  std::string Resolve(const TextArguments& arguments = {}) const;

 private:
  std::string _key;
};

}  // namespace bk
