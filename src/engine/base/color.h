#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bk {

/// Red, green, blue and straight alpha, each usually in [0, 1]. The default is opaque white.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  /// Upper-case hexadecimal digits without a "#".
  std::string ToHexRgb() const;
  std::string ToHexRgba() const;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite;

}  // namespace bk
