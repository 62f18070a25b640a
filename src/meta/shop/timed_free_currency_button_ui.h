/*
 * Joins the shared claim logic to one gift: the base class decides what can be claimed, and this
 * class supplies the data and the drawing.
 */
#pragma once

#include "engine/ui/text.h"
#include "meta/shop/timed_claim_ui.h"
#include "meta/shop/timed_free_currency_data.h"

namespace bk {

/// The button that claims one of the shop's recurring gifts.
class TimedFreeCurrencyButtonUI final : public TimedClaimUI {
 public:
  void OnClickClaim();

 private:
  TimedClaimData& ClaimData() const override { return *_timedFreeCurrencyData; }
  bool HasBonusClaim() const override { return _timedFreeCurrencyData->HasAd(); }
  // Called on enabling, when the server's time arrives and after each successful claim.
  void UpdateClaimUI() override;

  // Holds both the claim state and the size of the gift.
  Ref<TimedFreeCurrencyData> _timedFreeCurrencyData;
  Ref<Text> _amountText;
  Ref<Text> _claimStatusText;
  Ref<Entity> _claimedOverlay;
  Ref<Entity> _canClaimIcon;

  AUTHORED(TimedFreeCurrencyButtonUI, TimedClaimUI, _timedFreeCurrencyData, _amountText, _claimStatusText,
           _claimedOverlay, _canClaimIcon)
};

}  // namespace bk
