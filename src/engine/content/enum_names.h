#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace bk {
namespace detail {

/// The compiler spells a template argument as "... Value = Scope::Name; ...", or as a cast when it has no name.
template <auto Value>
constexpr std::string_view EnumeratorName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Value = "));
  text = text.substr(0, text.find_first_of(";]"));
  const std::string_view name = text.substr(text.find_last_of(": )") + 1);
  return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class Enum, std::size_t... Values>
constexpr auto EnumeratorNames(std::index_sequence<Values...> /*unused*/) {
  return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}

}  // namespace detail

/// The names of a scoped enumeration's values 0 to 31; empty where there is no enumerator.
template <class Enum>
inline constexpr auto kEnumNames = detail::EnumeratorNames<Enum>(std::make_index_sequence<32>());

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  return kEnumNames<Enum>.at(static_cast<std::size_t>(value));
}

}  // namespace bk
