#pragma once

#include "combat/health/health_system.h"
#include "engine/content/template.h"
#include "powers/specials/special_attack.h"

namespace bk {

/// For its active phase, nothing hurts the hero: he attacks faster, and shots fly back at whoever fired them.
class InvulnerableSpecialAttack final : public SpecialAttack {
 public:
  void Activate() override;

 private:
  Placeholders GetPlaceholders() const override;
  void OnFirstFrame() override;
  void OnActivePhaseEnded() override;

  void Reflect(const HealthSystem::OnHitAttemptedEventArgs& hit) const;

  Tiered<float> _attackSpeedMultiplier;
  Template<> _shieldEffectPrefab;

  Ref<Entity> _spawnedShieldEffect;

  AUTHORED(InvulnerableSpecialAttack, SpecialAttack, _attackSpeedMultiplier, _shieldEffectPrefab)
};

}  // namespace bk
