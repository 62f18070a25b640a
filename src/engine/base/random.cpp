/*
 * Produces all draws from one 64-bit counter that each call advances, so the same seed gives the
 * same results only if the calls also come in the same order.
 */
#include "engine/base/random.h"

namespace bk {

// SplitMix64.
std::uint64_t RandomStream::NextBits() {
  std::uint64_t bits = _state += 0x9E3779B97F4A7C15U;
  bits = (bits ^ bits >> 30U) * 0xBF58476D1CE4E5B9U;
  bits = (bits ^ bits >> 27U) * 0x94D049BB133111EBU;
  return bits ^ bits >> 31U;
}

float RandomStream::Range(float min, float max) {
  // 24 bits fit a float exactly, so the fraction can reach both 0 and 1.
  constexpr std::uint64_t kLargest = (1U << 24U) - 1;
  return std::lerp(min, max, static_cast<float>(NextBits() & kLargest) / kLargest);
}

std::size_t RandomStream::Index(std::size_t count) { return NextBits() % count; }

Vec2 RandomStream::InsideUnitCircle() {
  // The square root spreads the points evenly over the area; a plain radius would crowd them at
  // the centre.
  const float radius = std::sqrt(Range(0, 1));
  return DirectionOf(Range(0, 360)) * radius;
}

}  // namespace bk
