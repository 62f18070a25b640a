#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/utilities/my_utilities.h"
#include "powers/shared/tiered.h"

namespace bk {

/// A "{name}" that the descriptions of an ability's tiers may use, and the value behind it.
struct Placeholder {
  using Conversion = float (*)(float);

  template <class T>
  Placeholder(std::string_view name, const Tiered<T>& value, Conversion convert = nullptr)
      : name(name), valueAt([&value, convert](int tier) -> std::optional<float> {
          if (!value.IsUnlockedAt(tier)) return {};
          const auto stored = static_cast<float>(value.At(tier));
          return convert ? convert(stored) : stored;
        }) {}

  std::string_view name;
  /// None for a tier that doesn't have the value yet.
  std::function<std::optional<float>(int tier)> valueAt;
};

using Placeholders = std::vector<Placeholder>;

/// Shows a multiplier of 0.4 as 40.
inline constexpr Placeholder::Conversion kAsPct = MyUtilities::ConvertMultiplierToPct;
/// Shows a multiplier of 1.4 as 40.
inline constexpr Placeholder::Conversion kAsBonusPct = MyUtilities::ConvertMultiplierToIncreasedByPct;

}  // namespace bk
