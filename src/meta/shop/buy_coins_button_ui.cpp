/*
 * Shows a coin offer and passes it on to the confirmation popup. No amber is taken here: the check
 * merely spares a player who is short the question, and the popup checks again when it takes the
 * payment.
 */
#include "meta/shop/buy_coins_button_ui.h"

#include "core/state/game_manager.h"
#include "engine/content/register.h"
#include "meta/shop/amber_payment.h"
#include "meta/shop/confirm_purchase_popup_ui.h"

namespace bk {

REGISTER_TYPE(BuyCoinsButtonUI, OnClickBuy)

void BuyCoinsButtonUI::OnEnable() {
  _amountText->SetText(std::to_string(CoinsToGet()));
  _priceText->SetText(std::to_string(_amberPrice));
}

void BuyCoinsButtonUI::OnClickBuy() const {
  if (!CheckAmber(_amberPrice)) return;
  GameManager::Instance().SpawnConfirmPurchasePopup().Setup({CurrencyType::Coin, CoinsToGet()}, _amberPrice,
                                                            _analyticsOption);
}

int BuyCoinsButtonUI::CoinsToGet() const { return GameManager::Instance().CalculateScaledCoins(_baseCoins); }

}  // namespace bk
