#pragma once

#include <memory>
#include <vector>

#include "combat/health/target_type.h"
#include "engine/base/event.h"

namespace bk {

class Projectile;

/// The numbers of an attacker or a projectile, which it turns into one hit for a given target.
class Damage final : public Component {
 public:
  struct TargetTypeDamageMultiplier {
    TargetType::Type targetType = TargetType::Type::Melee;
    float modifier = 1;

    AUTHORED_RECORD(TargetTypeDamageMultiplier, targetType, modifier)
  };
  using Modifiers = std::vector<TargetTypeDamageMultiplier>;

  struct DamageInfo {
    float amount = 0;
    bool isCrit = false;
    bool showDamageText = true;
    /// What carried the hit, if anything did.
    Ref<Projectile> projectile;
  };

  Event<const std::shared_ptr<DamageInfo>&> OnDamageCalculated;

  float BaseDamage() const { return _baseDamage; }
  void SetBaseDamage(float damage) { _baseDamage = damage; }
  float DamageMultiplier() const { return _damageMultiplier; }
  /// Ignores 0 or less.
  void SetDamageMultiplier(float multiplier);
  float CritChancePct() const { return _critChancePct; }
  void SetCritChancePct(float pct) { _critChancePct = pct; }
  /// What a critical hit adds.
  float CritDamagePct() const { return _critDamagePct; }
  void SetCritDamagePct(float pct) { _critDamagePct = pct; }
  const Modifiers& TargetTypeDamageModifiers() const { return _targetTypeDamageModifiers; }
  void SetTargetTypeDamageModifiers(Modifiers modifiers) { _targetTypeDamageModifiers = std::move(modifiers); }
  /// Takes over all of another's numbers as they are now.
  void CopyFrom(const Damage& source);

  /// Applies every modifier that fits the target, then rolls for a critical hit.
  std::shared_ptr<DamageInfo> GetDamage(const TargetType& target) const;
  /// With no modifiers and no roll.
  std::shared_ptr<DamageInfo> GetBaseDamageWithMultiplier() const;

 private:
  float _baseDamage = 0;
  float _damageMultiplier = 1;
  float _critChancePct = 0;
  float _critDamagePct = 0;
  Modifiers _targetTypeDamageModifiers;

  AUTHORED(Damage, Component, _baseDamage, _damageMultiplier, _critChancePct, _critDamagePct,
           _targetTypeDamageModifiers)
};

/// One hit. Everyone who hears of it shares the record, so a change to it is seen by those who come later.
using Hit = std::shared_ptr<Damage::DamageInfo>;

/// A plain hit that shows its number.
Hit MakeHit(float amount);

}  // namespace bk
