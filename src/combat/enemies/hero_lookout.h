#pragma once

#include "combat/targeting/target_finder.h"

namespace bk {

/// For the kinds that turn on the hero once he is within their reach: what their second finder sees, if that is he.
inline HealthSystem* SpotHero(const TargetFinder& heroFinder) {
  HealthSystem* found = heroFinder.GetTarget();
  return found && found->GetTargetType().IsHero() ? found : nullptr;
}

}  // namespace bk
