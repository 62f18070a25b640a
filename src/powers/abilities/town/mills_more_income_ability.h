#pragma once

#include <vector>

#include "engine/content/template.h"
#include "powers/abilities/ability.h"

namespace bk {

class MillData;
class PlayerUnit;

/// Mills earn more. At higher tiers they pay when they fall, stand up to more, and send out their hands when they are
/// attacked.
class MillsMoreIncomeAbility final : public Ability {
  Placeholders GetPlaceholders() const override;
  std::string UnknownTierText() const override { return "Error: Unknown tier."; }
  void OnFirstFrame() override;
  void OnDestroy() override;
  void ChangeIncomes(int change) const;

  Tiered<int> _extraIncome;
  Tiered<int> _destroyedIncome;
  Tiered<float> _maxHealthMultiplier;
  /// Rounded up.
  Tiered<float> _playerUnitSpawnAmount;
  Template<PlayerUnit> _playerUnitPrefab;

  /// Those whose incomes it has raised.
  std::vector<Ref<MillData>> _millDatas;

  AUTHORED(MillsMoreIncomeAbility, Ability, _extraIncome, _destroyedIncome, _maxHealthMultiplier,
           _playerUnitSpawnAmount, _playerUnitPrefab)
};

}  // namespace bk
