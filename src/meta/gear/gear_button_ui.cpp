/*
 * Draws one item as a button and keeps it current through events chosen by its role. Inventory and
 * Equip follow the item's tier and the dismantle currency for the ascend icon, Inventory and
 * Dismantle follow equipment changes for the equipped overlay, and NotOwned opens the popup on a
 * click.
 */
#include "meta/gear/gear_button_ui.h"

#include "core/state/game_manager.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(GearButtonUI)

void GearButtonUI::Setup(std::shared_ptr<GearInstance> gear, GearButtonType type) {
  auto& game = GameManager::Instance();
  _gearInstance = std::move(gear);
  _offersAscending = type == GearButtonType::Inventory || type == GearButtonType::Equip;
  if (_offersAscending) {
    _gearInstance->OnTierChanged.Subscribe(this, &GearButtonUI::UpdateTier);
    game.GetCurrencyData(CurrencyType::Dismantle).OnAmountChanged.Subscribe(this, &GearButtonUI::UpdateCanAscendIcon);
  }
  if (type == GearButtonType::Inventory || type == GearButtonType::Dismantle) {
    game.OnGearChanged.Subscribe(this, &GearButtonUI::UpdateEquippedOverlay);
    // Draws the overlay's first state, as the event covers later changes only.
    UpdateEquippedOverlay();
  }
  if (type == GearButtonType::NotOwned) GetButton().AddListener(this, &GearButtonUI::OnClickNotOwnedGear);
  UpdateTier();
}

void GearButtonUI::UpdateTier() {
  Get<GearTileUI>().Show(*_gearInstance);
  UpdateCanAscendIcon();
}

// This runs in every role, so the icon is switched off where ascending isn't offered, even if the
// item could ascend.
void GearButtonUI::UpdateCanAscendIcon() { _canAscendIcon->SetActive(_offersAscending && _gearInstance->CanAscend()); }

void GearButtonUI::UpdateEquippedOverlay() {
  _equippedOverlay->SetActive(GameManager::Instance().IsGearEquipped(*_gearInstance));
}

void GearButtonUI::OnClickNotOwnedGear() const {
  GameManager::Instance().SpawnGearPopup(_gearInstance, GearButtonType::NotOwned);
}

}  // namespace bk
