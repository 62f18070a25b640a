#pragma once

#include <concepts>
#include <cstdint>

namespace bk {

/// Tells whether one particular object still exists, without keeping it alive or pointing into it.
class Lifetime {
 public:
  bool IsAlive() const { return _cell != nullptr && *_cell == _generation; }

 private:
  friend class Object;

  std::uint64_t* _cell = nullptr;
  std::uint64_t _generation = 0;
};

/// Anything that a `Ref` can point to, and that can own a subscription or a tween.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  Lifetime GetLifetime() const { return _lifetime; }

 private:
  Lifetime _lifetime;
};

[[noreturn]] void AbortOnEmptyRef(const char* where);

/// A weak pointer: it reads as none once its object is gone. `T` may be incomplete wherever it is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : _object(object), _lifetime(object ? object->GetLifetime() : Lifetime()) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : _object(other.Get()), _lifetime(other.GetLifetime()) {}
  /// For interfaces, which are no objects themselves: `part` lives as long as `whole`.
  Ref(T* part, const Object& whole) : _object(part), _lifetime(whole.GetLifetime()) {}

  T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
  Lifetime GetLifetime() const { return _lifetime; }

  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_lifetime.IsAlive()) AbortOnEmptyRef(__PRETTY_FUNCTION__);
    return *_object;
  }

 private:
  T* _object = nullptr;
  Lifetime _lifetime;
};

}  // namespace bk
