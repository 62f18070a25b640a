#pragma once

#include <algorithm>
#include <iterator>

namespace bk {

/// The position of an item in a list, or -1.
template <class List, class Item>
int IndexOf(const List& list, const Item& item) {
  const auto found = std::find(std::begin(list), std::end(list), item);
  return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class List>
int CountOf(const List& list) {
  return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, int index) {
  return index >= 0 && index < CountOf(list);
}

/// The entry of a level counted from 1. A table that is too short gives its last entry, and an empty one zero.
template <class List>
typename List::value_type EntryForLevel(const List& table, int level) {
  return table.empty() ? typename List::value_type() : table[std::clamp(level, 1, CountOf(table)) - 1];
}

}  // namespace bk
