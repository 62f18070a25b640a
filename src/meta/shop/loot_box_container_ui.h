/*
 * Declares the shop entry that joins a chest's data to its widgets. The timed claim comes from the
 * base class, which reaches the chest through ClaimData and redraws through UpdateClaimUI. The
 * opening screen also calls back into this class to buy another chest.
 */
#pragma once

#include "engine/content/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/shop/loot_box_data.h"
#include "meta/shop/timed_claim_ui.h"

namespace bk {

class CurrencyData;
class LootBoxDrawChancesPopupUI;
class LootBoxPriceUI;
class OpenLootBoxScreenUI;

/// One chest in the shop, to buy or to claim.
class LootBoxContainerUI final : public TimedClaimUI {
 public:
  const LootBoxData& GetLootBoxData() const { return *_lootBoxData; }

  /// Pays with keys, or else with amber, and opens the chest. False when neither suffices.
  bool OnClickBuy();
  // Opens the chest if the base class grants the claim, and otherwise does nothing.
  void OnClickClaim();
  /// The bonus claim, which is granted at once.
  void OnClickWatchAd();
  void OnClickOpenDrawChancePopup();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // The chest's data is itself the claim data, so prices, loot and claim state live in one object.
  TimedClaimData& ClaimData() const override { return *_lootBoxData; }
  bool HasBonusClaim() const override { return true; }
  void UpdateClaimUI() override;

  // Expects the payment or claim to be settled already, as it checks neither.
  void OpenLootBox();
  void UpdateBuyButton();
  void UpdatePityDropText();
  CurrencyData& KeyCurrency() const;

  // Also carries the running pity count, so opening a chest changes this object.
  Ref<LootBoxData> _lootBoxData;
  LocalizedString _containsTiersLocalizedString;
  LocalizedString _completeLevelUnlockLocalizedString;
  LocalizedString _pitydropLocalizedString;
  Ref<Text> _lootBoxNameText;
  Ref<Text> _opensLeftUntilPityDropText;
  Ref<Text> _containsTiersText;
  Ref<Image> _chestIconImage;
  Ref<LootBoxDrawChancesPopupUI> _lootBoxDrawChancePopup;
  // Spawned anew for every opening.
  Template<OpenLootBoxScreenUI> _openLootBoxScreenPrefab;
  Ref<Entity> _claimButton;
  Ref<Text> _claimButtonText;
  Ref<Entity> _canClaimIcon;
  Ref<Entity> _watchAdButton;
  Ref<Entity> _claimCooldownContainer;
  Ref<Text> _claimCooldownText;
  Ref<LootBoxPriceUI> _price;
  Ref<Entity> _lockedOverlay;
  Ref<Text> _completeLevelToUnlockText;

  AUTHORED(LootBoxContainerUI, TimedClaimUI, _lootBoxData, _containsTiersLocalizedString,
           _completeLevelUnlockLocalizedString, _pitydropLocalizedString, _lootBoxNameText, _opensLeftUntilPityDropText,
           _containsTiersText, _chestIconImage, _lootBoxDrawChancePopup, _openLootBoxScreenPrefab, _claimButton,
           _claimButtonText, _canClaimIcon, _watchAdButton, _claimCooldownContainer, _claimCooldownText, _price,
           _lockedOverlay, _completeLevelToUnlockText)
};

}  // namespace bk
