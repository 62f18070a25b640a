/*
 * Turns content nodes into C++ values, and copies those values when an object is spawned.
 * ReadValue and CopyValue each choose one branch at compile time from the field's type and call
 * themselves for what a container holds, so a map of lists needs no code of its own. For a record,
 * ReadFields hands each entry to ReadField, which matches the key against the names that
 * VisitFields supplies and reads the value into that member. The Binder is passed down for looking
 * up references, and the Remapping for translating them in a copy.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/content/binder.h"
#include "engine/content/content.h"
#include "engine/content/enum_names.h"
#include "engine/scene/layers.h"

// How each kind of field is read from content, and copied when its object is spawned. A class becomes a field type
// through AUTHORED_RECORD, or by having `static T FromContent(const Node&, Binder&)` (and, if it holds references into
// the tree, `T Remapped(const Remapping&) const`).

namespace bk {
namespace detail {

/// Whether a content key names a member: no leading underscore, and the leading capitals in lower case.
bool KeyNames(std::string_view key, std::string_view member);
std::size_t ReadEnumerator(const Node& node, std::span<const std::string_view> names);
TemplateSource& ReadTemplate(const Node& node, const TypeInfo* rootComponent);
int ReadLayer(const Node& node);

void ReadPlain(const Node& node, bool& value);
void ReadPlain(const Node& node, int& value);
void ReadPlain(const Node& node, float& value);
void ReadPlain(const Node& node, double& value);
void ReadPlain(const Node& node, std::string& value);
/// [x, y], or one number for both.
void ReadPlain(const Node& node, Vec2& value);
/// "#rrggbb", "#rrggbbaa", or [r, g, b, a] with the alpha optional.
void ReadPlain(const Node& node, Color& value);
void ReadPlain(const Node& node, LayerMask& value);
inline void ReadPlain(const Node& node, Node& value) { value = node; }

// True when T is made from the class template Family. Family can take only type parameters, so
// std::array, which also has a size, can't be tested this way and goes through FixedList.
template <class T, template <class...> class Family>
inline constexpr bool kIs = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIs<Family<Args...>, Family> = true;

template <class T>
concept Record = requires {
  typename T::AuthoredSelf;
};
template <class T>
concept FixedList = requires {
  std::tuple_size<T>::value;
};

// The unnamed last parameter only picks the overload: a Ref comes here, a Template goes to the one
// below.
template <class T>
Ref<T> ReadReference(const Node& node, Binder& binder, const Ref<T>& /*kind*/) {
  if (node.IsNull()) return {};
  if constexpr (std::same_as<T, Entity>) {
    return binder.FindEntity(node);
  } else if constexpr (std::derived_from<T, Asset>) {
    // GetAsset throws unless the asset is of T's type, which is what makes this cast valid.
    return static_cast<T&>(Content::Instance().GetAsset(node.Text(), T::StaticType(), node));
  } else {
    return static_cast<T&>(binder.FindComponent(node, T::StaticType()));
  }
}

template <class T>
Template<T> ReadReference(const Node& node, Binder& /*binder*/, const Template<T>& /*kind*/) {
  if (node.IsNull()) return {};
  if constexpr (std::same_as<T, Entity>) {
    return Template<T>(ReadTemplate(node, nullptr));
  } else {
    return Template<T>(ReadTemplate(node, &T::StaticType()));
  }
}

}  // namespace detail

template <class T>
void ReadValue(const Node& node, T& value, Binder& binder);
template <class T>
void CopyValue(const T& from, T& to, const Remapping& remapping);

/// Reads the field that `key` names, if the class itself lists one.
template <class T>
bool ReadField(T& object, std::string_view key, const Node& value, Binder& binder) {
  bool found = false;
  T::VisitFields([&](std::string_view name, auto member) {
    // VisitFields can't be stopped early, so once a field has matched, the rest are passed over.
    if (found || !detail::KeyNames(key, name)) return;
    found = true;
    ReadValue(value, object.*member, binder);
  });
  return found;
}

template <class T>
void ReadFields(const Node& node, T& record, Binder& binder) {
  for (const auto& [key, value] : node.Entries()) {
    // The error is raised on the key, so it gives the line where the unknown name was written.
    if (!ReadField(record, key.Text(), value, binder)) key.Fail("unknown field \"" + key.Text() + "\"");
  }
}

template <class T>
void CopyFields(const T& from, T& to, const Remapping& remapping) {
  T::VisitFields([&](std::string_view /*name*/, auto member) { CopyValue(from.*member, to.*member, remapping); });
}

template <class T>
void ReadValue(const Node& node, T& value, Binder& binder) {
  using detail::kIs;
  // Tested first, so a class with its own FromContent uses it even if it would also fit a branch
  // below.
  if constexpr (requires { T::FromContent(node, binder); }) {
    value = T::FromContent(node, binder);
  } else if constexpr (std::is_enum_v<T>) {
    // The array has one slot for each value from 0 to 31, so a name's index is its value: the
    // third slot gives static_cast<T>(2).
    value = static_cast<T>(detail::ReadEnumerator(node, kEnumNames<T>));
  } else if constexpr (kIs<T, Ref> || kIs<T, Template>) {
    value = detail::ReadReference(node, binder, value);
  } else if constexpr (kIs<T, std::vector>) {
    // An authored list replaces the elements that the field held by default; it doesn't add to
    // them.
    value.clear();
    for (const Node& item : node.Items()) {
      // Read into a local first, which also suits std::vector<bool>, whose elements can't be bound
      // to a bool&.
      typename T::value_type element{};
      ReadValue(item, element, binder);
      value.push_back(std::move(element));
    }
  } else if constexpr (detail::FixedList<T>) {
    // A null counts as no entries, so it fails here for an array of three.
    if (node.Items().size() != value.size()) node.Fail("expected " + std::to_string(value.size()) + " entries");
    for (std::size_t i = 0; i < value.size(); ++i) ReadValue(node.Items()[i], value[i], binder);
  } else if constexpr (kIs<T, std::map>) {
    value.clear();
    for (const auto& entry : node.Entries()) {
      typename T::key_type key{};
      ReadValue(entry.key, key, binder);
      ReadValue(entry.value, value[key], binder);
    }
  } else if constexpr (kIs<T, std::optional>) {
    value.reset();
    // A null means no value. Otherwise a default value is made first and read into.
    if (!node.IsNull()) ReadValue(node, value.emplace(), binder);
  } else if constexpr (kIs<T, std::shared_ptr>) {
    value = node.IsNull() ? nullptr : std::make_shared<typename T::element_type>();
    if (value) ReadValue(node, *value, binder);
  } else if constexpr (detail::Record<T>) {
    // Reads onto the existing record, so fields that content leaves out keep their values.
    ReadFields(node, value, binder);
  } else {
    detail::ReadPlain(node, value);
  }
}

template <class T>
void CopyValue(const T& from, T& to, const Remapping& remapping) {
  using detail::kIs;
  if constexpr (requires { from.Remapped(remapping); }) {
    to = from.Remapped(remapping);
  } else if constexpr (kIs<T, Ref>) {
    to = remapping(from);
  } else if constexpr ((kIs<T, std::vector> && !std::same_as<T, std::vector<bool>>) || detail::FixedList<T>) {
    // std::vector<bool> is kept out of this branch because its elements are proxies that don't fit
    // CopyValue's T&. It is assigned whole at the end.
    if constexpr (kIs<T, std::vector>) to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], remapping);
  } else if constexpr (kIs<T, std::map>) {
    to.clear();
    // Keys are copied as they are; only the values go through the remapping.
    for (const auto& [key, value] : from) CopyValue(value, to[key], remapping);
  } else if constexpr (kIs<T, std::optional>) {
    to.reset();
    if (from) CopyValue(*from, to.emplace(), remapping);
  } else if constexpr (kIs<T, std::shared_ptr>) {
    // The copy gets an object of its own, so changing it doesn't touch the original's.
    to = from ? std::make_shared<typename T::element_type>() : nullptr;
    if (from) CopyValue(*from, *to, remapping);
  } else if constexpr (detail::Record<T>) {
    CopyFields(from, to, remapping);
  } else {
    // A Template also ends here: its copy names the same source, which is not part of the tree
    // being copied.
    to = from;
  }
}

}  // namespace bk
