/*
 * Supplies the freeze that derived abilities set off, lasting as long as the current tier says,
 * and the values for their texts.
 */
#include "powers/abilities/freezing_ability.h"

#include "combat/enemies/enemy.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(FreezingAbility)

Placeholders FreezingAbility::GetPlaceholders() const {
  return {{"chancePct", _chancePct}, {"duration", _freezeDuration}};
}

void FreezingAbility::Freeze(const Entity& target) const {
  if (auto* enemy = target.Find<Enemy>()) enemy->Freeze(Current(_freezeDuration));
}

void FreezingAbility::FreezeSurvivors(const std::vector<DamagedTarget>& targets) const {
  for (const DamagedTarget& target : targets) {
    // The damage has already been dealt, so a target may be dead by now.
    if (target.healthSystem->IsAlive()) Freeze(target.healthSystem->GetEntity());
  }
}

}  // namespace bk
