#pragma once

#include <vector>

#include "combat/enemies/casting_enemy.h"

namespace bk {

/// Raises minions around itself, up to a number alive at once. They have to die too before the night is won.
class EnemyNecromancer final : public CastingEnemy {
 public:
  void OnSummon();

 private:
  std::string_view SpellClip() const override { return "Summon"; }
  float SpellCooldown() const override { return _timeUntilSummon; }
  bool IsSpellOfUse() const override { return _livingMinions < _maxMinions; }

  float _timeUntilSummon = 0;
  std::vector<Template<Enemy>> _minionPrefabs;
  int _amountPerSummon = 0;
  int _maxMinions = 0;
  float _summonRadius = 0.5F;

  int _livingMinions = 0;

  AUTHORED(EnemyNecromancer, CastingEnemy, _timeUntilSummon, _minionPrefabs, _amountPerSummon, _maxMinions,
           _summonRadius)
};

}  // namespace bk
