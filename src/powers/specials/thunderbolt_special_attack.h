/*
 * Adds a repeating strike to the base power, whose timers decide how long it lasts.
 */
#pragma once

#include "core/utilities/timer.h"
#include "engine/content/template.h"
#include "engine/scene/layers.h"
#include "powers/specials/special_attack.h"

namespace bk {

/// For its active phase, lightning keeps striking the enemies around the hero.
class ThunderboltSpecialAttack final : public SpecialAttack {
 public:
  void Activate() override;

 private:
  Placeholders GetPlaceholders() const override;
  void OnFrame() override;

  void Strike();

  Tiered<float> _damageFromRangedMultiplier;
  // The time between two strikes, 1 unless the content sets another.
  float _spawnInterval = 1;
  LayerMask _targetLayerMask;
  Template<> _thunderboltEffect;

  // Running state, so it stays out of the authored list below.
  Timer _spawnIntervalTimer;

  AUTHORED(ThunderboltSpecialAttack, SpecialAttack, _damageFromRangedMultiplier, _spawnInterval, _targetLayerMask,
           _thunderboltEffect)
};

}  // namespace bk
