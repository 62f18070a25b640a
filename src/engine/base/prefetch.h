#pragma once

#include <cstddef>
#include <cstdint>

namespace bk {

/// How many entries ahead a loop over scattered objects asks for them. A horde doesn't fit in the cache, and without
/// this such a loop spends most of its time waiting for memory.
inline constexpr std::size_t kPrefetchDistance = 8;

/// Starts bringing the first bytes of an object into the cache. It is only a hint, and any pointer will do.
template <std::size_t kBytes = 192>
void Prefetch(const void* object) {
  constexpr std::size_t kCacheLine = 64;
  for (std::size_t offset = 0; offset < kBytes; offset += kCacheLine) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): as a pointer sum it would be undefined for none, or past the object.
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(object) + offset));
  }
}

/// Calls `visit` for each entry of a list of pointers or `Ref`s that the visits leave alone.
template <class List, class Visit>
void ForEachPrefetched(const List& list, Visit visit) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i + kPrefetchDistance < list.size()) Prefetch(list[i + kPrefetchDistance]);
    visit(list[i]);
  }
}

}  // namespace bk
