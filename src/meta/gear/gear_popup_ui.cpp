/*
 * Fills the popup for one item and runs its two actions. Setup stores the item, sets the parts
 * that stay fixed and leaves those that follow the tier to UpdateUI. It has to run before either
 * click handler, as both use the stored item. Ascending refreshes the popup in place, while
 * equipping closes it through Destroy.
 */
#include "meta/gear/gear_popup_ui.h"

#include "core/save/save_manager.h"
#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "engine/content/register.h"
#include "engine/text/number_text.h"
#include "meta/gear/ability_box_ui.h"
#include "meta/gear/gear_tile_ui.h"
#include "meta/reveal/ascend_screen_ui.h"

namespace bk {

REGISTER_TYPE(GearPopupUI, OnClickAscend, OnClickEquip, Destroy)

void GearPopupUI::Setup(std::shared_ptr<GearInstance> gear, GearButtonType type) {
  _gearInstance = std::move(gear);
  _isOwned = type != GearButtonType::NotOwned;
  const GearData& data = _gearInstance->GetGearData();
  _gearNameText->SetText(data.Name());
  _gearDescriptionText->SetText(data.Description());
  _currentTierStatIconImage->SetSprite(data.GetGearStatData().StatIcon());
  // Set once here and not in UpdateUI: ascending doesn't change what is equipped, and equipping
  // closes the popup.
  _equipButton->GetEntity().SetActive(_isOwned && !GameManager::Instance().IsGearEquipped(*_gearInstance));
  SpawnAbilityBoxes();
  UpdateUI();
}

void GearPopupUI::SpawnAbilityBoxes() {
  const GearData& data = _gearInstance->GetGearData();
  if (!data.AbilityPrefab()) return;
  // A hero has the special attack from the start. Other gear has to ascend once before its ability wakes.
  const int firstTier = data.Type() == GearType::Hero ? 1 : 2;
  // Tiers count from 1, so the last one equals the number of tiers. With five tiers a hero gets
  // boxes 1 to 5, other gear 2 to 5.
  for (int tier = firstTier; tier <= CountOf(GameManager::Instance().TierDatas()); ++tier) {
    _abilityBoxPrefab.SpawnUnder(_abilityBoxes->GetContent().GetEntity()).Setup(_gearInstance, tier);
  }
  _abilityBoxes->SetVerticalPosition(1);
}

void GearPopupUI::UpdateUI() {
  const TierData& tier = _gearInstance->GetTierData();
  _gearTile->Show(*_gearInstance);
  _currentTierText->SetText(tier.DisplayTierName());
  _currentTierText->SetColor(tier.GetColor());
  _currentTierStatText->SetText("+" + NumberText(_gearInstance->BaseStat()));
  _ascendButton->SetActive(_isOwned && _gearInstance->CurrentTier() < CountOf(GameManager::Instance().TierDatas()));
  _ascendPriceText->SetText(std::to_string(tier.UpgradePrice()));
}

void GearPopupUI::OnClickAscend() {
  auto& game = GameManager::Instance();
  if (!_gearInstance->CanAscend()) return game.SpawnToast(_notEnoughRunicEssenceLocalizedString);
  // The price belongs to the tier being left, so it is paid before the tier goes up.
  game.GetCurrencyData(CurrencyType::Dismantle).Add(-_gearInstance->GetTierData().UpgradePrice());
  _gearInstance->SetCurrentTier(_gearInstance->CurrentTier() + 1);
  // Saved after both steps, so that the payment and the new tier go in together.
  SaveManager::Instance().Save();
  _ascendScreenPrefab.SpawnUnder(game.FullScreenContainerTransform()).Setup(_gearInstance);
  UpdateUI();
}

void GearPopupUI::OnClickEquip() {
  GameManager::Instance().EquipGear(_gearInstance);
  Destroy();
}

void GearPopupUI::Destroy() {
  // Raised first, while the popup still exists for its listeners.
  OnClosed.Raise();
  GetEntity().Destroy();
}

}  // namespace bk
