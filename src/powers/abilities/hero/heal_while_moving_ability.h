#pragma once

#include "engine/content/template.h"
#include "powers/abilities/gear_ability.h"

namespace bk {

class TextMoveUpCanvasUI;

/// Heals the hero at intervals for as long as he keeps riding at night. At higher tiers he also rides faster.
class HealWhileMovingAbility final : public GearAbility {
  Placeholders GetPlaceholders() const override;
  void SetUp() override;
  void OnFrame() override;
  Sequence KeepHealing() const;

  Tiered<float> _healInterval;
  Tiered<float> _healMultiplier;
  Tiered<float> _moveSpeedMultiplier;
  Template<TextMoveUpCanvasUI> _textEffectPrefab;

  SequenceHandle _healing;

  AUTHORED(HealWhileMovingAbility, GearAbility, _healInterval, _healMultiplier, _moveSpeedMultiplier, _textEffectPrefab)
};

}  // namespace bk
