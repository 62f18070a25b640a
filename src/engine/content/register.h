/*
 * Describes each authored class in a TypeInfo, through which content can create objects, read and
 * copy their fields and call their methods without knowing the class. REGISTER_TYPE defines
 * StaticType, whose static TypeInfo is filled on the first call by Describe and then by
 * DescribeMethod for each listed method. A static variable beside it enlists the type as the
 * program starts. The stored functions cast to the class without a check, so they must be given an
 * object of that class.
 */
#pragma once

#include "engine/content/codec.h"

// For source files only: this is where a class's field types have to be complete.

namespace bk {

/// Builds a class's `TypeInfo`. Every authored class is its friend.
struct TypeAccess {
  // Returns a value so that the call can initialize a static variable, which is what makes it run
  // at start-up.
  static bool Enlist(const TypeInfo& type);

  template <class T>
  static void Describe(TypeInfo& type, std::string_view name) {
    type.name = name;
    if constexpr (!std::same_as<typename T::AuthoredBase, Authored>) {
      // Asking the base for its StaticType describes it first if need be, so the order in which
      // source files are initialized doesn't matter. The lineage runs from the outermost base to
      // the class itself.
      type.lineage = T::AuthoredBase::StaticType().lineage;
    }
    type.lineage.push_back(&type);
    // Left unset for a class that can't be created, such as an abstract one.
    if constexpr (requires { new T; }) type.construct = []() -> Authored* { return new T; };
    // Covers only the fields that T itself lists; each base in the lineage has its own reader.
    type.readOwnField = [](Authored& object, std::string_view key, const Node& value, Binder& binder) {
      return ReadField(static_cast<T&>(object), key, value, binder);
    };
    if constexpr (std::derived_from<T, Component>) {
      type.copyOwnFields = [](const Authored& from, Authored& to, const Remapping& remapping) {
        CopyFields(static_cast<const T&>(from), static_cast<T&>(to), remapping);
      };
      if constexpr (requires { typename T::Companion; }) type.companion = &T::Companion::StaticType;
      // If nothing overrides OnFrame, &T::OnFrame is a pointer to a member of Component, which
      // NotOverridden accepts. An override in T or a class between makes it a member of that
      // class, the call no longer compiles, and the flag becomes true.
      type.wantsFrame = !requires { NotOverridden(&T::OnFrame); };
      type.wantsLateFrame = !requires { NotOverridden(&T::OnLateFrame); };
      type.wantsPhysicsStep = !requires { NotOverridden(&T::OnPhysicsStep); };
      type.wantsMoved = !requires { NotOverridden(&T::OnMoved); };
      // Overriding either of the two is enough to set the flag.
      type.wantsContacts = !requires {
        NotOverridden(&T::OnTriggerEnter);
        NotOverridden(&T::OnTriggerExit);
      };
    }
  }

  template <class T, auto Pointer>
  static TypeInfo::Method DescribeMethod(std::string_view name) {
    using Argument = decltype(ArgumentOf(Pointer));
    const auto read = [](const Node& node, [[maybe_unused]] Binder& binder) -> std::shared_ptr<const void> {
      // Returns null when the node doesn't suit the method: a value for one without an argument,
      // or nothing for one that needs it.
      if (node.IsNull() != std::is_void_v<Argument>) return nullptr;
      if constexpr (std::is_void_v<Argument>) {
        // Only a pointer that isn't null, to tell success from a mismatch; the call ignores it.
        return std::make_shared<bool>();
      } else {
        auto argument = std::make_shared<Argument>();
        ReadValue(node, *argument, binder);
        return argument;
      }
    };
    // The argument must come from the read function of the same method, since its type is not
    // checked here.
    const auto call = [](Authored& target, [[maybe_unused]] const void* argument) {
      if constexpr (std::is_void_v<Argument>) {
        (static_cast<T&>(target).*Pointer)();
      } else {
        (static_cast<T&>(target).*Pointer)(*static_cast<const Argument*>(argument));
      }
    };
    return {name, read, call};
  }

 private:
  template <class... Args>
  static void NotOverridden(void (Component::*)(Args...));
  // These overloads are only declared, for use in decltype. A parameter of const std::string&
  // gives std::string, so the argument can be stored.
  template <class Result, class Class>
  static void ArgumentOf(Result (Class::*)());
  template <class Result, class Class>
  static void ArgumentOf(Result (Class::*)() const);
  template <class Result, class Class, class Argument>
  static std::remove_cvref_t<Argument> ArgumentOf(Result (Class::*)(Argument));
  template <class Result, class Class, class Argument>
  static std::remove_cvref_t<Argument> ArgumentOf(Result (Class::*)(Argument) const);
};

}  // namespace bk

// A macro isn't expanded within its own expansion, so each step leaves this name behind for a
// later scan to turn into the next step. For the methods Open and Close, the first step pushes
// Open and leaves Close; __VA_OPT__ ends the chain when no name is left.
#define BK_METHODS_AGAIN() BK_METHODS_NEXT
#define BK_METHODS_NEXT(method, ...)                                                                      \
  type.methods.push_back(::bk::TypeAccess::DescribeMethod<AuthoredSelf, &AuthoredSelf::method>(#method)); \
  __VA_OPT__(BK_METHODS_AGAIN BK_PARENS(__VA_ARGS__))

/// Makes an AUTHORED class known to content. After its name come the methods that content may call, as button actions
/// or animation events; each takes no argument or one.
#define REGISTER_TYPE(Class, ...)                           \
  const ::bk::TypeInfo& Class::StaticType() {               \
    static const struct Described : ::bk::TypeInfo {        \
      Described() {                                         \
        ::bk::TypeInfo& type = *this;                       \
        ::bk::TypeAccess::Describe<Class>(type, #Class);    \
        __VA_OPT__(BK_RESCAN(BK_METHODS_NEXT(__VA_ARGS__))) \
      }                                                     \
    } described;                                            \
    return described;                                       \
  }                                                         \
  [[maybe_unused]] static const bool k##Class##Enlisted = ::bk::TypeAccess::Enlist(Class::StaticType());
