#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/content/template.h"
#include "engine/scene/layers.h"
#include "powers/abilities/periodic_ability.h"

namespace bk {

class PlayerUnit;
class Sprite;
class TextMoveUpCanvasUI;

/// Heals the troops around the hero. At higher tiers it also reaches all who follow him, and answers his special
/// attack.
class HealNearbyUnitsAbility final : public PeriodicAbility {
  Placeholders GetPlaceholders() const override;
  void SetUp() override;
  void Act() override;
  std::vector<PlayerUnit*> GatherTroops() const;

  Tiered<float> _healMultiplier;
  Tiered<bool> _healsFollowers;
  Tiered<bool> _healsOnSpecialAttack;
  float _radius = 0;
  LayerMask _playerUnitLayerMask;
  Template<TextMoveUpCanvasUI> _textEffectPrefab;
  /// One unit across, and hidden to begin with.
  Ref<Sprite> _healAreaEffect;

  Tween _ringTween;

  AUTHORED(HealNearbyUnitsAbility, PeriodicAbility, _healMultiplier, _healsFollowers, _healsOnSpecialAttack, _radius,
           _playerUnitLayerMask, _textEffectPrefab, _healAreaEffect)
};

}  // namespace bk
