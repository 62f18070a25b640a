/*
 * Fills a perk's card with texts and icon from the perk's prefab, and with a frame, label and
 * colour from its rarity.
 */
#include "level/menus/perk_button.h"

#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "powers/perks/perk_manager.h"

namespace bk {

REGISTER_TYPE(PerkButton)

void PerkButton::Setup(const PerkData& data) {
  const Perk& perk = *data.Prefab();
  _nameText->SetText(perk.DisplayName());
  _descriptionText->SetText(perk.GetDisplayDescription());
  _iconImage->SetSprite(perk.Icon());

  // One index serves both lists, so `_cardSprites` must follow the order of `Rarities()`. A
  // missing sprite throws.
  _button->GetImage().SetSprite(_cardSprites.at(data.RarityIndex()));
  const PerkRarity& rarity = PerkManager::Instance().Rarities()[data.RarityIndex()];
  _rarityText->SetText(rarity.DisplayName());
  _rarityText->SetColor(rarity.GetColor());
}

}  // namespace bk
