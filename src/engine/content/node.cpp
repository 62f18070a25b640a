/*
 * Parses YAML into trees of immutable nodes and converts them to plain values on request.
 * NodeReader copies the parsed tree into Node::Data, so the YAML library's own nodes aren't needed
 * afterwards. Text, Items and Entries check the kind of a node, and the other readers go through
 * them, so a mismatch ends in Fail, which puts the file and line before the message. Merging makes
 * a new map that shares the nodes it doesn't change.
 */
#include "engine/content/node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace bk {

// The kind decides which member is filled: text for a scalar, items for a list, entries for a map.
// The file name is one string shared by all the nodes of a file.
struct Node::Data {
  YAML::NodeType::value kind = YAML::NodeType::Null;
  std::shared_ptr<const std::string> file;
  int line = 0;
  std::string text;
  std::vector<Node> items;
  std::vector<Entry> entries;
};

class NodeReader {
 public:
  explicit NodeReader(const std::string& file) : _file(std::make_shared<std::string>(file)) {}

  Node Read(const YAML::Node& yaml) const {
    const auto data = std::make_shared<Node::Data>();
    Node node(data);
    // Has to be set before the loop: node shares this data, and Find below accepts only a map once
    // the kind isn't null.
    data->kind = yaml.Type();
    data->file = _file;
    // The library counts lines from 0 and uses -1 for an unknown place, so 4 becomes 5 and -1
    // becomes 1.
    data->line = std::max(yaml.Mark().line, 0) + 1;
    if (yaml.IsScalar()) data->text = yaml.Scalar();
    for (const auto& child : yaml) {
      if (yaml.IsSequence()) {
        data->items.push_back(Read(child));
        continue;
      }
      const Node key = Read(child.first);
      // Looks among the entries added so far. A key that is itself a list or map fails in Text.
      if (node.Find(key.Text())) key.Fail(fmt::format("\"{}\" is given twice", key.Text()));
      data->entries.push_back({key, Read(child.second)});
    }
    return node;
  }

 private:
  std::shared_ptr<const std::string> _file;
};

namespace {

template <class T>
T ParseNumber(const Node& node, std::string_view expected) {
  const std::string& text = node.Text();
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up: as an integer, "12px" stops at the p and "1.5" at the dot,
  // and both fail. A number too large for T sets the error.
  if (error != std::errc() || end != text.data() + text.size()) {
    node.Fail(fmt::format("expected {}, found \"{}\"", expected, text));
  }
  return value;
}

}  // namespace

Node Node::Parse(const std::string& text, const std::string& file) {
  try {
    return NodeReader(file).Read(YAML::Load(text));
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

// A default-constructed node has no data and counts as null.
bool Node::IsNull() const { return !_data || _data->kind == YAML::NodeType::Null; }
bool Node::IsScalar() const { return _data && _data->kind == YAML::NodeType::Scalar; }
bool Node::IsList() const { return _data && _data->kind == YAML::NodeType::Sequence; }
bool Node::IsMap() const { return _data && _data->kind == YAML::NodeType::Map; }

const std::string& Node::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return _data->text;
}

double Node::Number() const {
  // from_chars doesn't accept YAML's leading dot, so infinity is handled apart.
  return Text() == ".inf" ? std::numeric_limits<double>::infinity() : ParseNumber<double>(*this, "a number");
}

int Node::Integer() const { return ParseNumber<int>(*this, "a whole number"); }

bool Node::Bool() const {
  if (Text() != "true" && Text() != "false") Fail(fmt::format("expected true or false, found \"{}\"", Text()));
  return Text() == "true";
}

std::span<const Node> Node::Items() const {
  if (IsNull()) return {};
  if (!IsList()) Fail("expected a list");
  return _data->items;
}

std::span<const Node::Entry> Node::Entries() const {
  if (IsNull()) return {};
  if (!IsMap()) Fail("expected a map");
  return _data->entries;
}

// The pointer leads into this node's data, so it is valid only while some copy of the node lives.
// A null node finds nothing.
const Node* Node::Find(std::string_view key) const {
  for (const Entry& entry : Entries()) {
    if (entry.key.Text() == key) return &entry.value;
  }
  return nullptr;
}

const Node& Node::At(std::string_view key) const {
  const Node* found = Find(key);
  if (!found) Fail(fmt::format("\"{}\" is missing", key));
  return *found;
}

// With {a: 1, b: {x: 1, y: 2}} overridden by {b: {y: 3}, c: 4}, the result is {a: 1, b: {x: 1, y:
// 3}, c: 4}. A list is replaced whole, and a null override replaces a map.
Node Node::OverriddenBy(const Node& override) const {
  if (!IsMap() || !override.IsMap()) return override;
  // Starting from the override's data gives the merged map the override's file and line for
  // errors. The entries then start as the base's, which keeps their order and puts new keys last.
  const auto merged = std::make_shared<Data>(*override._data);
  merged->entries = _data->entries;
  for (const Entry& entry : override.Entries()) {
    const auto same = std::ranges::find(merged->entries, entry.key.Text(), [](const Entry& e) { return e.key.Text(); });
    if (same == merged->entries.end()) {
      merged->entries.push_back(entry);
    } else {
      *same = {entry.key, same->value.OverriddenBy(entry.value)};
    }
  }
  return Node(merged);
}

std::string Node::Where() const { return _data ? fmt::format("{}:{}", *_data->file, _data->line) : "content"; }

void Node::Fail(std::string_view message) const { throw ContentError(fmt::format("{}: {}", Where(), message)); }

}  // namespace bk
