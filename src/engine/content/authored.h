#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace bk {

class Authored;
class Binder;
class Component;
class Node;
class Remapping;
struct TypeAccess;

/// What content and spawning know of a component or asset class. REGISTER_TYPE fills it in.
struct TypeInfo {
  /// A method that content can name, as a button's action or an animation event.
  struct Method {
    std::string_view name;
    /// Reads the authored argument (a null for none) for every later `call`. None if it should or should not be there.
    std::shared_ptr<const void> (*readArgument)(const Node& argument, Binder& binder);
    void (*call)(Authored& target, const void* argument);
  };

  static const TypeInfo* Find(std::string_view name);
  /// Every registered class, by name.
  static std::vector<const TypeInfo*> All();

  bool IsA(const TypeInfo& other) const {
    const std::size_t depth = other.lineage.size();
    return depth <= lineage.size() && lineage[depth - 1] == &other;
  }
  /// Its own or an inherited one.
  const Method* FindMethod(std::string_view methodName) const;
  std::unique_ptr<Authored> New() const;
  std::unique_ptr<Component> NewComponent() const;
  /// Binds a map of field names to values.
  void Read(Authored& object, const Node& fields, Binder& binder,
            std::initializer_list<std::string_view> ignoredKeys = {}) const;
  void Copy(const Authored& from, Authored& to, const Remapping& remapping) const;

  std::string_view name;
  /// From the topmost base down to the class itself.
  std::vector<const TypeInfo*> lineage;
  std::vector<Method> methods;
  /// None for an abstract class.
  Authored* (*construct)() = nullptr;
  bool (*readOwnField)(Authored&, std::string_view key, const Node& value, Binder&) = nullptr;
  void (*copyOwnFields)(const Authored&, Authored&, const Remapping&) = nullptr;
  /// A component class that names a `Companion` gets one on its object, unless content has put one there.
  const TypeInfo& (*companion)() = nullptr;
  // Which of the frequent calls a component class overrides; the others are never made.
  bool wantsFrame = false;
  bool wantsLateFrame = false;
  bool wantsPhysicsStep = false;
  bool wantsMoved = false;
  bool wantsContacts = false;
};

/// Base of components and data assets: objects whose fields come from content.
class Authored : public Object {
 public:
  const TypeInfo& GetTypeInfo() const { return *_type; }

 private:
  friend struct TypeInfo;

  const TypeInfo* _type = nullptr;
};

/// The object as a `T`, or none if it is something else. `T` is an authored class or an interface.
template <class T, class From>
requires std::derived_from<std::remove_const_t<From>, Authored>
auto* As(From* object) {
  using Result = std::conditional_t<std::is_const_v<From>, const T, T>;
  if constexpr (std::derived_from<T, Authored>) {
    static_assert(std::same_as<typename T::AuthoredSelf, T>, "this class needs its own AUTHORED line");
    return object && object->GetTypeInfo().IsA(T::StaticType()) ? static_cast<Result*>(object) : nullptr;
  } else {
    return dynamic_cast<Result*>(object);
  }
}

template <class T, class From>
auto* As(const Ref<From>& object) {
  return As<T>(object.Get());
}

}  // namespace bk

#define BK_PARENS ()
#define BK_RESCAN4(...) __VA_ARGS__
#define BK_RESCAN3(...) BK_RESCAN4(BK_RESCAN4(BK_RESCAN4(BK_RESCAN4(__VA_ARGS__))))
#define BK_RESCAN2(...) BK_RESCAN3(BK_RESCAN3(BK_RESCAN3(BK_RESCAN3(__VA_ARGS__))))
#define BK_RESCAN(...) BK_RESCAN2(BK_RESCAN2(BK_RESCAN2(__VA_ARGS__)))
#define BK_MEMBERS_AGAIN() BK_MEMBERS_NEXT
#define BK_MEMBERS_NEXT(member, ...) \
  visit(#member, &Self::member);     \
  __VA_OPT__(BK_MEMBERS_AGAIN BK_PARENS(__VA_ARGS__))
/// Expands to `visit("name", &Self::name);` for each of up to 64 names.
#define BK_VISIT_MEMBERS(...) __VA_OPT__(BK_RESCAN(BK_MEMBERS_NEXT(__VA_ARGS__)))

/// The last line of a plain record that content can write inline, with its authored fields.
#define AUTHORED_RECORD(Class, ...)                           \
 public:                                                      \
  using AuthoredSelf = Class;                                 \
  template <class Visitor, class Self = Class>                \
  static void VisitFields([[maybe_unused]] Visitor&& visit) { \
    BK_VISIT_MEMBERS(__VA_ARGS__)                             \
  }

/// The last line of a component or asset class: its name, its nearest authored base, and its own authored fields.
/// Content writes `_baseHealth` as `baseHealth` and `LayerMasks` as `layerMasks`.
#define AUTHORED(Class, Base, ...)                  \
  friend struct ::bk::TypeAccess;                   \
  AUTHORED_RECORD(Class __VA_OPT__(, ) __VA_ARGS__) \
  using AuthoredBase = Base;                        \
  static const ::bk::TypeInfo& StaticType();
