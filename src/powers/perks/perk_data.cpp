/*
 * Spawns a perk and hands it the asset it came from.
 */
#include "powers/perks/perk_data.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(PerkData)

Perk& PerkData::SpawnPerk() {
  Perk& perk = _prefab.Spawn();
  perk.SetPerkData(*this);
  return perk;
}

}  // namespace bk
