#pragma once

#include <string>

#include "engine/scene/component.h"

namespace bk {

/// What an item of gear brings into a level. It is given the item's tier, and sets itself up at its first frame.
class Ability : public Component {
 public:
  int CurrentTier() const { return _currentTier; }
  void SetCurrentTier(int tier) { _currentTier = tier; }

  /// Asked of the template, so it must work without a level.
  virtual std::string GetTierDisplayDescription(int tier) const = 0;

 private:
  int _currentTier = 1;

  AUTHORED(Ability, Component)
};

}  // namespace bk
