#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/base/math.h"
#include "engine/base/service.h"

namespace bk {

/// A small seeded generator whose draws are the same with every compiler and standard library.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

  std::uint64_t NextBits();
  /// Uniform in [min, max], both ends included.
  float Range(float min, float max);
  /// Uniform in [0, count); `count` must not be 0.
  std::size_t Index(std::size_t count);
  Vec2 InsideUnitCircle();

 private:
  std::uint64_t _state;
};

/// The run's randomness. What only the drawing needs uses a `RandomStream` of its own, so that a run replays the same
/// with or without a window.
class Random : public Service<Random> {
 public:
  explicit Random(std::uint64_t seed) : _stream(seed) {}

  static float Range(float min, float max) { return Instance()._stream.Range(min, max); }
  static std::size_t Index(std::size_t count) { return Instance()._stream.Index(count); }
  static Vec2 InsideUnitCircle() { return Instance()._stream.InsideUnitCircle(); }

  /// One entry of a list that is not empty.
  template <class List>
  static auto& Pick(List& list) {
    return list[Index(std::size(list))];
  }

 private:
  RandomStream _stream;
};

}  // namespace bk
