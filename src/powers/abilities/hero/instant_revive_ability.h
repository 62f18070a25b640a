#pragma once

#include "core/utilities/timer.h"
#include "engine/content/template.h"
#include "powers/abilities/gear_ability.h"

namespace bk {

/// Brings the fallen hero straight back, a number of times each night. At higher tiers nothing can hurt him for a
/// moment after.
class InstantReviveAbility final : public GearAbility {
  Placeholders GetPlaceholders() const override;
  void SetUp() override;
  void OnFrame() override;
  Sequence Revive();
  void Protect();
  void EndProtection();
  void EndNight();

  Tiered<int> _reviveAmount;
  Tiered<float> _reviveHealthMultiplier;
  Tiered<float> _invulnerabilitySeconds;
  Template<> _reviveTextEffectPrefab;

  int _waveReviveCount = 0;
  Timer _invulnerabilityTimer;

  AUTHORED(InstantReviveAbility, GearAbility, _reviveAmount, _reviveHealthMultiplier, _invulnerabilitySeconds,
           _reviveTextEffectPrefab)
};

}  // namespace bk
