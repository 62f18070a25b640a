#pragma once

#include "engine/content/template.h"
#include "engine/scene/layers.h"
#include "powers/specials/special_attack.h"

namespace bk {

class Sprite;

/// Freezes the enemies around the hero. At higher tiers the cold also hurts them.
class FreezeSpecialAttack final : public SpecialAttack {
 public:
  void Activate() override;

 private:
  Placeholders GetPlaceholders() const override;

  Tiered<float> _freezeTime;
  Tiered<float> _damageFromMeleeMultiplier;
  float _range = 0;
  LayerMask _targetLayerMask;
  Template<Sprite> _freezeEffectPrefab;

  AUTHORED(FreezeSpecialAttack, SpecialAttack, _freezeTime, _damageFromMeleeMultiplier, _range, _targetLayerMask,
           _freezeEffectPrefab)
};

}  // namespace bk
