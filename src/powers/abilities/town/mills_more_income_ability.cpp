#include "powers/abilities/town/mills_more_income_ability.h"

#include <cmath>

#include "combat/buildings/mill.h"
#include "combat/buildings/mill_data.h"
#include "combat/troops/player_unit.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "level/level_manager.h"
#include "powers/shared/building_kinds.h"
#include "powers/shared/night_hooks.h"
#include "powers/shared/one_night.h"

namespace bk {
namespace {

constexpr float kScatter = 0.2F;
constexpr float kDoorstep = 0.5F;

}  // namespace

REGISTER_TYPE(MillsMoreIncomeAbility)

Placeholders MillsMoreIncomeAbility::GetPlaceholders() const {
  return {{"extraIncome", _extraIncome},
          {"destroyedIncome", _destroyedIncome},
          {"maxHealthBonus", _maxHealthMultiplier, kAsBonusPct},
          {"spawnAmount", _playerUnitSpawnAmount}};
}

void MillsMoreIncomeAbility::OnFirstFrame() {
  for (MillData* data : BuildingDataOfKind<MillData>()) {
    data->SetHealthMultiplier(data->HealthMultiplier() * Current(_maxHealthMultiplier, 1.0F));
    _millDatas.emplace_back(data);
  }
  ChangeIncomes(Current(_extraIncome));

  if (IsUnlocked(_destroyedIncome)) {
    HookBuildingsEachNight<Mill>(this, building_event::kFell, [this](Mill& /*mill*/) {
      LevelManager::Instance().AddMoney(Current(_destroyedIncome));
    });
  }
  if (IsUnlocked(_playerUnitSpawnAmount)) {
    HookBuildingsEachNight<Mill>(this, building_event::kDamaged, [this](Mill& mill) { RaiseDefenders(mill); });
  }
}

// The next level resets the health multiplier, but not the incomes.
void MillsMoreIncomeAbility::OnDestroy() { ChangeIncomes(-Current(_extraIncome)); }

void MillsMoreIncomeAbility::ChangeIncomes(int change) const {
  for (MillData* data : _millDatas) {
    if (!data) continue;
    for (MillData::BuildingBlueprint& level : data->Levels()) level.BaseIncome += change;
  }
}

void MillsMoreIncomeAbility::RaiseDefenders(Mill& mill) const {
  // Once a night for each mill.
  mill.GetHealthSystem().OnDamageTaken.Unsubscribe(this);
  const auto count = static_cast<int>(std::ceil(Current(_playerUnitSpawnAmount)));
  for (int i = 0; i < count; ++i) {
    SpawnForOneNight(_playerUnitPrefab, mill.Position() + Vec2(Random::Range(-kScatter, kScatter), -kDoorstep));
  }
}

}  // namespace bk
