#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Arithmetic for amounts of money: it stops at the 32-bit limits, where a wrap would wipe a wallet.

namespace bk {

constexpr int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingSum(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingProduct(int a, int b) { return Saturate(std::int64_t{a} * b); }

}  // namespace bk
