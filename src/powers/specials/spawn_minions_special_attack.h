#pragma once

#include "engine/content/template.h"
#include "powers/specials/special_attack.h"

namespace bk {

class PlayerUnit;

/// Raises a band of minions around the hero, who fight until they fall or the night is won.
class SpawnMinionsSpecialAttack final : public SpecialAttack {
 public:
  void Activate() override;

 private:
  Placeholders GetPlaceholders() const override;

  Tiered<int> _spawnAmount;
  Tiered<float> _healthFromMaxHealthMultiplier;
  Tiered<float> _damageFromMeleeMultiplier;
  Template<PlayerUnit> _minionPrefab;

  AUTHORED(SpawnMinionsSpecialAttack, SpecialAttack, _spawnAmount, _healthFromMaxHealthMultiplier,
           _damageFromMeleeMultiplier, _minionPrefab)
};

}  // namespace bk
