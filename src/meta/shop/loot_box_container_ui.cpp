/*
 * Runs one chest's entry in the shop. Buying, the free claim and the bonus claim each settle their
 * own condition first and then meet in OpenLootBox, which draws the item, stores it, saves and
 * spawns the opening screen. The labels follow three sources: the claim state, the key balance and
 * the pity counter in the chest's data.
 */
#include "meta/shop/loot_box_container_ui.h"

#include <fmt/format.h>

#include "core/save/save_manager.h"
#include "core/services/analytics_manager.h"
#include "core/state/game_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "meta/reveal/open_loot_box_screen_ui.h"
#include "meta/shop/amber_payment.h"
#include "meta/shop/loot_box_draw_chances_popup_ui.h"
#include "meta/shop/loot_box_price_ui.h"

namespace bk {
namespace {

// Wraps each tier name in a rich-text colour tag and joins them with commas, in the order of the
// chest's loot list.
std::string ColouredTierNames(const LootBoxData& chest) {
  std::vector<std::string> names;
  for (const auto& loot : chest.LootTiers()) {
    const TierData& tier = GameManager::Instance().GetTierData(loot.tier);
    names.push_back(fmt::format("<color=#{}>{}</color>", tier.GetColor().ToHexRgb(), tier.DisplayTierName()));
  }
  return fmt::to_string(fmt::join(names, ", "));
}

}  // namespace

REGISTER_TYPE(LootBoxContainerUI, OnClickBuy, OnClickClaim, OnClickWatchAd, OnClickOpenDrawChancePopup)

void LootBoxContainerUI::OnCreate() {
  _lootBoxNameText->SetText(_lootBoxData->DisplayLootBoxName());
  // The closed chest doubles as the icon, so the frame list must not be empty.
  _chestIconImage->SetSprite(_lootBoxData->OpenAnimationFrames().front());
  _containsTiersText->SetText(MyUtilities::GetLocalizedStringSafe(_containsTiersLocalizedString) + " " +
                              ColouredTierNames(*_lootBoxData));
}

void LootBoxContainerUI::OnEnable() {
  TimedClaimUI::OnEnable();
  // Read again on every enable, so a chest unlocked in the meantime loses its overlay when the
  // shop is next shown.
  _lockedOverlay->SetActive(_lootBoxData->IsLocked());
  _completeLevelToUnlockText->SetText(MyUtilities::GetLocalizedStringSafe(
      _completeLevelUnlockLocalizedString, {{"completeLevelToUnlock", _lootBoxData->CompleteLevelToUnlock()}}));
  KeyCurrency().OnAmountChanged.Subscribe(this, &LootBoxContainerUI::UpdateBuyButton);
  // The subscription reports changes alone, so the first state is drawn by hand.
  UpdateBuyButton();
  UpdatePityDropText();
}

void LootBoxContainerUI::OnDisable() { KeyCurrency().OnAmountChanged.Unsubscribe(this); }

bool LootBoxContainerUI::OnClickBuy() {
  // Keys come first: amber is touched when the keys fall short, and just that path is reported to
  // analytics. Payment precedes OpenLootBox because the save happens in there.
  if (_lootBoxData->CanAffordKeyPrice()) {
    KeyCurrency().Add(-_lootBoxData->KeyPrice().Amount());
    OpenLootBox();
    return true;
  }
  if (!TryPayAmber(_lootBoxData->AmberPrice())) return false;
  OpenLootBox();
  AnalyticsManager::Instance().ChestBoughtWithAmber(*_lootBoxData);
  return true;
}

void LootBoxContainerUI::OnClickClaim() {
  if (Claim()) OpenLootBox();
}

void LootBoxContainerUI::OnClickWatchAd() {
  if (ClaimAd()) OpenLootBox();
}

void LootBoxContainerUI::OnClickOpenDrawChancePopup() { _lootBoxDrawChancePopup->Setup(*_lootBoxData); }

void LootBoxContainerUI::OpenLootBox() {
  auto& game = GameManager::Instance();
  const std::shared_ptr<GearInstance> gear = _lootBoxData->DrawGear();
  game.OwnedGear().push_back(gear);
  // Saves once the item is owned and before the screen appears, so quitting during the animation
  // does not lose it.
  SaveManager::Instance().Save();
  _openLootBoxScreenPrefab.SpawnUnder(game.FullScreenContainerTransform()).Setup(*this, gear);
  // DrawGear may have moved the counter.
  UpdatePityDropText();
}

void LootBoxContainerUI::UpdateClaimUI() {
  const ClaimState state = GetClaimState();
  const bool canClaim = state == ClaimState::Free || state == ClaimState::Bonus;
  _claimButton->SetActive(state == ClaimState::Free);
  _watchAdButton->SetActive(state == ClaimState::Bonus);
  _claimCooldownContainer->SetActive(!canClaim);
  // The marker needs an unlocked chest as well, and stays off for a bonus claim.
  _canClaimIcon->SetActive(state == ClaimState::Free && !_lootBoxData->IsLocked());
  (canClaim ? _claimButtonText : _claimCooldownText)->SetText(ClaimStatusText());
}

void LootBoxContainerUI::UpdateBuyButton() { _price->Show(*_lootBoxData); }

void LootBoxContainerUI::UpdatePityDropText() {
  _opensLeftUntilPityDropText->GetEntity().SetActive(_lootBoxData->HasPityDrop());
  if (!_lootBoxData->HasPityDrop()) return;
  _opensLeftUntilPityDropText->SetText(MyUtilities::GetLocalizedStringSafe(
      _pitydropLocalizedString,
      {{"tierName", GameManager::Instance().GetTierData(_lootBoxData->PityDropTier()).DisplayTierName()},
       {"opensLeftUntilPityDrop", _lootBoxData->OpensLeftUntilPityDrop()}}));
}

// The key price names its own currency, so different chests can use different keys.
CurrencyData& LootBoxContainerUI::KeyCurrency() const {
  return GameManager::Instance().GetCurrencyData(_lootBoxData->KeyPrice().GetCurrencyType());
}

}  // namespace bk
