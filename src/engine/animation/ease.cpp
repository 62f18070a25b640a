/*
 * Turns linear progress into eased progress with one formula per curve, and holds 0 and 1 outside
 * that range.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace bk {

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float kPi = std::numbers::pi_v<float>;
  constexpr float kOvershoot = 1.70158F;
  // The `Out` polynomials run their `In` curve backwards from the end: `OutQuad` at 0.75 is 1 -
  // 0.25 * 0.25 = 0.9375.
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutQuad:
      return t < 0.5F ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - rest * rest * rest;
    case Ease::InOutCubic:
      return t < 0.5F ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::OutCirc:
      return std::sqrt(1 - rest * rest);
    case Ease::OutBack:
      // Passes 1 before it settles: at 0.5 it gives about 1.088.
      return 1 + rest * rest * (kOvershoot - (kOvershoot + 1) * rest);
  }
  return t;
}

}  // namespace bk
