/*
 * Shows one tier of an item's ability as locked or unlocked. Setup draws the fixed parts and then
 * follows the item's tier, so an open box changes as soon as the item reaches its tier.
 */
#include "meta/gear/ability_box_ui.h"

#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "engine/content/register.h"
#include "powers/abilities/ability.h"

namespace bk {

REGISTER_TYPE(AbilityBoxUI)

void AbilityBoxUI::Setup(std::shared_ptr<GearInstance> gear, int tier) {
  _gearInstance = std::move(gear);
  _tier = tier;
  _circleTierIconImage->SetSprite(EntryForLevel(_circleSpritesTier, tier));
  _lockTierIconImage->SetSprite(EntryForLevel(_lockSpritesTier, tier));
  _descriptionText->SetText(_gearInstance->GetGearData().AbilityPrefab()->GetTierDisplayDescription(tier));
  _gearInstance->OnTierChanged.Subscribe(this, &AbilityBoxUI::UpdateLockStateUI);
  UpdateLockStateUI();
}

void AbilityBoxUI::UpdateLockStateUI() {
  const bool isLocked = _gearInstance->CurrentTier() < _tier;
  _lockTierIconImage->GetEntity().SetActive(isLocked);
  _lockedOverlay->SetActive(isLocked);
  _circleTierIconImage->GetEntity().SetActive(!isLocked);
  // A locked box leaves the text in the colour it had; the tier's colour is applied only on
  // unlocking.
  if (!isLocked) _descriptionText->SetColor(GameManager::Instance().GetTierData(_tier).GetColor());
}

}  // namespace bk
