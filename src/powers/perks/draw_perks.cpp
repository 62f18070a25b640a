/*
 * Lets perks alter later draws: one is spent when the next perk spawns, the other sets the first
 * rarity's draw weight to zero.
 */
#include "powers/perks/draw_perks.h"

#include "engine/content/register.h"
#include "powers/perks/perk_manager.h"

namespace bk {

REGISTER_TYPE(DrawPerk)
REGISTER_TYPE(GetAllNextPerksPerk)
REGISTER_TYPE(NoFinePerksPerk)

void GetAllNextPerksPerk::OnFirstFrame() {
  if (!IsUsed) PerkManager::Instance().OnPerkSpawned.SubscribeOnce(this, [this] { Spend(); });
}

void NoFinePerksPerk::OnFirstFrame() { PerkManager::Instance().Rarities().front().SetDrawWeight(0); }

}  // namespace bk
