#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bk {

/// A fault in authored content. Its text starts with the file and the line.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An immutable YAML value that knows where it was written. Copies are cheap. Asking one for what it isn't throws a
/// `ContentError`.
class Node {
 public:
  struct Entry;

  Node() = default;

  /// `file` is only the name that errors give.
  static Node Parse(const std::string& text, const std::string& file);

  bool IsNull() const;
  bool IsScalar() const;
  bool IsList() const;
  bool IsMap() const;

  const std::string& Text() const;
  double Number() const;
  int Integer() const;
  bool Bool() const;
  /// A null reads as an empty list or map.
  std::span<const Node> Items() const;
  std::span<const Entry> Entries() const;
  const Node* Find(std::string_view key) const;
  const Node& At(std::string_view key) const;

  /// Maps merge key by key; anything else is replaced by the override.
  Node OverriddenBy(const Node& override) const;

  /// "file:line".
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  struct Data;
  friend class NodeReader;

  explicit Node(std::shared_ptr<const Data> data) : _data(std::move(data)) {}

  std::shared_ptr<const Data> _data;
};

struct Node::Entry {
  Node key;
  Node value;
};

}  // namespace bk
