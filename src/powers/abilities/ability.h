#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/text/localized_string.h"
#include "powers/shared/placeholder.h"
#include "powers/shared/tiered.h"

namespace bk {

/// What an item of gear brings into a level. It is given the item's tier, and sets itself up at its first frame.
///
/// A kind keeps its numbers in `Tiered` fields, and content lists a text for each tier:
///
///     chancePct: {2: 15, 3: 25}
///     descriptions: {2: abilities.frost.base, 3: abilities.frost.chance}
class Ability : public Component {
 public:
  int CurrentTier() const { return _currentTier; }
  void SetCurrentTier(int tier) { _currentTier = tier; }

  /// Asked of the template, so it must work without a level.
  virtual std::string GetTierDisplayDescription(int tier) const;

 protected:
  /// All that any tier's text may show, such as `{{"chancePct", _chancePct}, {"damagePct", _multiplier, kAsPct}}`.
  virtual Placeholders GetPlaceholders() const { return {}; }
  /// For a tier that has no description.
  virtual std::string UnknownTierText() const { return "Error: Unknown tier"; }

  /// The value at the item's tier.
  template <class T>
  T Current(const Tiered<T>& value, T whileLocked = {}) const {
    return value.At(_currentTier, whileLocked);
  }
  template <class T>
  bool IsUnlocked(const Tiered<T>& value) const {
    return value.IsUnlockedAt(_currentTier);
  }

 private:
  std::map<int, LocalizedString> _descriptions;

  int _currentTier = 1;

  AUTHORED(Ability, Component, _descriptions)
};

}  // namespace bk
