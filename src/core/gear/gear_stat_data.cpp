/*
 * Picks an item's stat bonus from the authored whole numbers by its current tier and hands it out
 * as a float.
 */
#include "core/gear/gear_stat_data.h"

#include "core/gear/gear_instance.h"
#include "core/utilities/lists.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(GearStatData)

float GearStatData::GetCurrentTierBaseStat(const GearInstance& gear) const {
  return static_cast<float>(EntryForLevel(_tierBaseStats, gear.CurrentTier()));
}

}  // namespace bk
