#pragma once

#include "engine/content/template.h"
#include "engine/scene/layers.h"
#include "powers/specials/special_attack.h"

namespace bk {

class AreaDamage;

/// The first press lays a bomb, which charges up. The second bursts it into a cloud of poison as strong as its charge.
class SpawnBombSpecialAttack final : public SpecialAttack {
 public:
  void Activate() override;

 private:
  Placeholders GetPlaceholders() const override;
  void OnFrame() override;
  void OnNightWon() override { RemoveBomb(); }

  void LayBomb();
  void Detonate();
  void RemoveBomb();

  Tiered<float> _damageFromRangedMultiplier;
  Tiered<float> _poisonDuration;
  Tiered<float> _chargeUpTime;
  LayerMask _targetLayerMask;
  /// On the button while a bomb waits.
  Picture _activateSpecialAttackIcon;
  Template<> _bombPrefab;
  Template<AreaDamage> _explosionPrefab;

  Ref<Entity> _spawnedBomb;
  float _timeElapsed = 0;

  AUTHORED(SpawnBombSpecialAttack, SpecialAttack, _damageFromRangedMultiplier, _poisonDuration, _chargeUpTime,
           _targetLayerMask, _activateSpecialAttackIcon, _bombPrefab, _explosionPrefab)
};

}  // namespace bk
