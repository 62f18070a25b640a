/*
 * Builds one row per loot tier when the popup opens and removes the rows when it is disabled. The
 * percentages are worked out from the chest's weights, so they follow any change to its loot list.
 */
#include "meta/shop/loot_box_draw_chances_popup_ui.h"

#include "core/state/game_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "engine/text/number_text.h"
#include "meta/shop/loot_box_data.h"

namespace bk {

REGISTER_TYPE(LootBoxDrawChanceContainerUI)
REGISTER_TYPE(LootBoxDrawChancesPopupUI)

void LootBoxDrawChanceContainerUI::Setup(int tier, float chancePct) {
  const TierData& data = GameManager::Instance().GetTierData(tier);
  _tierIconImage->SetSprite(data.CircleIcon());
  _tierNameText->SetText(data.DisplayTierName() + " " + MyUtilities::GetLocalizedStringSafe(_gearLocalizedString));
  _tierNameText->SetColor(data.GetColor());
  _tierDrawChancePctText->SetText(NumberText(chancePct) + "%");
}

void LootBoxDrawChancesPopupUI::Setup(const LootBoxData& chest) {
  _chestNameText->SetText(chest.DisplayLootBoxName());
  // Rows are added to whatever the holder contains, so it must be empty at this point.
  for (const auto& loot : chest.LootTiers()) {
    _drawChanceContainerPrefab.SpawnUnder(*_drawChanceContainersHolder)
        .Setup(loot.tier, chest.GetDrawChancePct(loot.drawWeight));
  }
  GetEntity().Show();
}

// Clears the rows, or the next chest's would be listed below them.
void LootBoxDrawChancesPopupUI::OnDisable() { _drawChanceContainersHolder->DestroyChildren(); }

}  // namespace bk
