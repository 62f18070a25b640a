/*
 * Composes the texts of the altar's menu entries. A bargain's name and icon are those of its
 * enemy, and its description is filled in with the amount, the enemy's name and the money.
 */
#include "combat/buildings/altar_data.h"

#include "combat/enemies/enemy_unit_data.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(AltarData)

BuildingOption AltarData::MakeOption(const BuildingBlueprint& blueprint) const {
  const std::string name = blueprint.Enemy->DisplayName();
  const std::string description =
      MyUtilities::GetLocalizedStringSafe(_summonDescription, {{"spawnAmount", blueprint.EnemyUnitSpawnAmount},
                                                               {"enemyUnitName", name},
                                                               {"moneyAmount", blueprint.BaseIncome}});
  return {name, description, blueprint.Enemy->Icon()};
}

std::string AltarData::IdleDescription(int level) const {
  // The top level is the number of base costs: with three of them, level 3 reads as depleted and
  // level 2 still points to the town hall.
  return MyUtilities::GetLocalizedStringSafe(level >= GetMaxLevel() ? _depletedDescription
                                                                    : _upgradeTownHallDescription);
}

}  // namespace bk
