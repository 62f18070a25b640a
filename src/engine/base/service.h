#pragma once

#include <cassert>

namespace bk {

/// Base of the engine's modules. The `Engine` owns one of each, and `Instance` reaches it while it lives.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& Instance() {
    assert(sInstance);
    return static_cast<T&>(*sInstance);
  }
  static bool Exists() { return sInstance != nullptr; }

 protected:
  Service() { sInstance = this; }
  ~Service() { sInstance = nullptr; }

 private:
  static inline Service* sInstance = nullptr;
};

}  // namespace bk
