#pragma once

#include <iterator>
#include <map>

#include "engine/content/codec.h"

namespace bk {

/// A value that improves with an item's tier. Content names only the tiers that change it, as in `{2: 15, 5: 25}`, and
/// each holds until the next. A number alone holds for every tier.
template <class T>
class Tiered {
 public:
  static Tiered FromContent(const Node& node, Binder& binder) {
    Tiered tiered;
    if (node.IsScalar()) {
      ReadValue(node, tiered._steps[1], binder);
    } else {
      ReadValue(node, tiered._steps, binder);
    }
    return tiered;
  }

  /// Whether the tier is high enough to have a value at all.
  bool IsUnlockedAt(int tier) const { return !_steps.empty() && _steps.begin()->first <= tier; }
  T At(int tier, T whileLocked = {}) const {
    return IsUnlockedAt(tier) ? std::prev(_steps.upper_bound(tier))->second : whileLocked;
  }

 private:
  std::map<int, T> _steps;
};

}  // namespace bk
