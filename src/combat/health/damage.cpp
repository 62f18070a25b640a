/*
 * Builds a hit in a fixed order: base damage times multiplier, the modifiers that fit the target,
 * the critical roll, and last OnDamageCalculated, whose subscribers can still change the record
 * before the caller gets it.
 */
#include "combat/health/damage.h"

#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(Damage)

Hit MakeHit(float amount) {
  Hit hit = std::make_shared<Damage::DamageInfo>();
  hit->amount = amount;
  return hit;
}

void Damage::SetDamageMultiplier(float multiplier) {
  if (multiplier > 0) _damageMultiplier = multiplier;
}

void Damage::CopyFrom(const Damage& source) {
  _baseDamage = source._baseDamage;
  // Goes through the setter, so a source multiplier of 0 or less leaves this one as it was.
  SetDamageMultiplier(source._damageMultiplier);
  _critChancePct = source._critChancePct;
  _critDamagePct = source._critDamagePct;
  _targetTypeDamageModifiers = source._targetTypeDamageModifiers;
}

Hit Damage::GetDamage(const TargetType& target) const {
  Hit hit = GetBaseDamageWithMultiplier();
  for (const auto& [targetType, modifier] : _targetTypeDamageModifiers) {
    // Modifiers stack: 10 damage with 1.5 for Large and 2 for Flying makes 30 against a target
    // that is both.
    if (target.Has(targetType)) hit->amount *= modifier;
  }
  if (MyUtilities::ChanceSuccess(_critChancePct)) {
    hit->isCrit = true;
    hit->amount *= MyUtilities::ConvertPctToMultiplier(_critDamagePct);
  }
  OnDamageCalculated.Raise(hit);
  return hit;
}

Hit Damage::GetBaseDamageWithMultiplier() const { return MakeHit(_baseDamage * _damageMultiplier); }

}  // namespace bk
