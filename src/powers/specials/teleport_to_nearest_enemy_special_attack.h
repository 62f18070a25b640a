#pragma once

#include "engine/content/template.h"
#include "engine/scene/layers.h"
#include "powers/specials/special_attack.h"

namespace bk {

class HealthSystem;

/// The hero and the troops that follow him jump onto the nearest enemy, and he strikes it and some others close by.
class TeleportToNearestEnemySpecialAttack final : public SpecialAttack {
 public:
  void Activate() override;

 private:
  Placeholders GetPlaceholders() const override;

  HealthSystem* FindNearestEnemy() const;
  void LeaveAfterimage() const;
  void StrikeOthersThan(HealthSystem& mainTarget) const;
  Sequence SoundArrival();

  Tiered<float> _mainDamageFromMeleeMultiplier;
  Tiered<float> _extraDamageFromMeleeMultiplier;
  /// How many enemies are struck besides the nearest.
  Tiered<int> _extraDamageAmount;
  LayerMask _enemyLayerMask;
  Template<> _teleportFromEffectPrefab;
  Template<> _teleportToEffectPrefab;

  AUTHORED(TeleportToNearestEnemySpecialAttack, SpecialAttack, _mainDamageFromMeleeMultiplier,
           _extraDamageFromMeleeMultiplier, _extraDamageAmount, _enemyLayerMask, _teleportFromEffectPrefab,
           _teleportToEffectPrefab)
};

}  // namespace bk
