/*
 * Settles a price in coins at once if they suffice, and otherwise through a popup that asks for
 * amber. The purchase travels as a callback: it is run directly or subscribed to the popup's
 * event, so it runs only after one of the two payments.
 */
#include "meta/shop/missing_coins_popup_ui.h"

#include "core/services/analytics_manager.h"
#include "core/state/game_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"
#include "meta/shop/amber_payment.h"

namespace bk {

REGISTER_TYPE(MissingCoinsPopupUI, OnClickBuy, Destroy)

void MissingCoinsPopupUI::Setup(int coinPrice) {
  // Kept, so that the amount shown is also the amount charged and reported.
  _amberPrice = GameManager::Instance().CalculateAmberPrice(coinPrice);
  _buyMissingCoinsText->SetText(
      MyUtilities::GetLocalizedStringSafe(_buyMissingCoinsLocalizedString, {{"amount", coinPrice}}));
  _amberPriceText->SetText(std::to_string(_amberPrice));
}

void MissingCoinsPopupUI::OnClickBuy() {
  // If the payment fails, nothing is raised and the popup stays open.
  if (!TryPayAmber(_amberPrice)) return;
  OnPurchased.Raise();
  AnalyticsManager::Instance().UpgradeBoughtWithAmber(_amberPrice);
  Destroy();
}

void PayCoinsOrOfferAmber(int price, const Object& buyer, const std::function<void()>& purchase) {
  CurrencyData& coins = GameManager::Instance().Coins();
  // Coins equal to the price are enough.
  if (coins.Amount() >= price) {
    coins.Add(-price);
    purchase();
    return;
  }
  MissingCoinsPopupUI& popup = GameManager::Instance().SpawnMissingCoinsPopup();
  popup.OnPurchased.Subscribe(&buyer, purchase);
  popup.Setup(price);
}

}  // namespace bk
