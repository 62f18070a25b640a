/*
 * Registers the enemy kind as a content type and looks its texts up anew at each call, keeping no
 * translated copy.
 */
#include "combat/enemies/enemy_unit_data.h"

#include "combat/enemies/enemy.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(EnemyUnitData)

std::string EnemyUnitData::DisplayName() const { return MyUtilities::GetLocalizedStringSafe(_name); }

std::string EnemyUnitData::DisplayDescription() const { return MyUtilities::GetLocalizedStringSafe(_description); }

}  // namespace bk
