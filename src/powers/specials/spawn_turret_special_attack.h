#pragma once

#include "engine/content/template.h"
#include "powers/specials/special_attack.h"

namespace bk {

class DeathEffect;
class HealthSystem;

/// Sets down a turret, which shoots by itself until it is smashed or the night is won.
class SpawnTurretSpecialAttack final : public SpecialAttack {
 public:
  void Activate() override;

 private:
  Placeholders GetPlaceholders() const override;

  Tiered<float> _healthFromMaxHealthMultiplier;
  Tiered<float> _damageFromRangedMultiplier;
  Template<HealthSystem> _turretPrefab;
  Template<DeathEffect> _turretDeathEffect;

  AUTHORED(SpawnTurretSpecialAttack, SpecialAttack, _healthFromMaxHealthMultiplier, _damageFromRangedMultiplier,
           _turretPrefab, _turretDeathEffect)
};

}  // namespace bk
