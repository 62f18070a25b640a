/*
 * Changes the data that mills share on the first frame, so the bonuses reach every mill built from
 * it. Money for a fallen mill and the defenders are then handled by hooks on the buildings.
 */
#include "powers/abilities/town/mills_more_income_ability.h"

#include "combat/buildings/mill.h"
#include "combat/buildings/mill_data.h"
#include "core/utilities/scaling.h"
#include "engine/content/register.h"
#include "level/level_manager.h"
#include "powers/shared/building_kinds.h"
#include "powers/shared/night_hooks.h"
#include "powers/shared/retaliation.h"

namespace bk {

REGISTER_TYPE(MillsMoreIncomeAbility)

Placeholders MillsMoreIncomeAbility::GetPlaceholders() const {
  return {{"extraIncome", _extraIncome},
          {"destroyedIncome", _destroyedIncome},
          {"maxHealthBonus", _maxHealthMultiplier, kAsBonusPct},
          {"spawnAmount", _playerUnitSpawnAmount}};
}

void MillsMoreIncomeAbility::OnFirstFrame() {
  for (MillData* data : BuildingDataOfKind<MillData>()) {
    // Tiers without a health bonus scale by 1, which changes nothing.
    ScaleHealth(*data, Current(_maxHealthMultiplier, 1.0F));
    // Must be filled before ChangeIncomes runs, which walks this list both to raise the incomes
    // and to lower them again.
    _millDatas.emplace_back(data);
  }
  ChangeIncomes(Current(_extraIncome));

  if (IsUnlocked(_destroyedIncome)) {
    HookBuildingsEachNight<Mill>(this, building_event::kFell, [this](Mill& /*mill*/) {
      LevelManager::Instance().AddMoney(Current(_destroyedIncome));
    });
  }
  CallDefendersWhenHit<Mill>(this, _playerUnitPrefab, Current(_playerUnitSpawnAmount));
}

// The next level resets the health multiplier, but not the incomes.
void MillsMoreIncomeAbility::OnDestroy() { ChangeIncomes(-Current(_extraIncome)); }

// Adds to each upgrade level alike, so the negated change undoes it exactly: 5 raised by 2 is 7,
// and 7 lowered by 2 is 5.
void MillsMoreIncomeAbility::ChangeIncomes(int change) const {
  for (MillData* data : _millDatas) {
    if (!data) continue;
    for (MillData::BuildingBlueprint& level : data->Levels()) level.BaseIncome += change;
  }
}

}  // namespace bk
