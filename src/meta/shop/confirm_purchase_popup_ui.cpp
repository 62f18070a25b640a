/*
 * Holds one pending purchase, carries it out on confirmation and closes either way. Setup must
 * come before OnClickBuy, which pays and grants what Setup stored.
 */
#include "meta/shop/confirm_purchase_popup_ui.h"

#include "core/save/save_manager.h"
#include "core/services/analytics_manager.h"
#include "core/state/game_manager.h"
#include "core/widgets/currency_container_ui.h"
#include "core/widgets/reward_screen_ui.h"
#include "engine/content/register.h"
#include "meta/shop/amber_payment.h"

namespace bk {

REGISTER_TYPE(ConfirmPurchasePopupUI, OnClickBuy, Destroy)

void ConfirmPurchasePopupUI::Setup(const CurrencyAmount& currencyToBuy, int amberPrice, int analyticsOption) {
  _currencyToBuy = currencyToBuy;
  _amberPrice = amberPrice;
  _analyticsOption = analyticsOption;
  _currencyContainer->Setup(currencyToBuy);
  _priceText->SetText(std::to_string(amberPrice));
}

void ConfirmPurchasePopupUI::OnClickBuy() {
  // Pays at this point, since opening the popup reserved nothing. If the amber falls short, a
  // toast says so and no currency is granted.
  if (TryPayAmber(_amberPrice)) {
    const auto& game = GameManager::Instance();
    game.GetCurrencyData(_currencyToBuy.GetCurrencyType()).Add(_currencyToBuy.Amount());
    // Saved after both changes, so that the payment and the currency go into the same save.
    SaveManager::Instance().Save();
    AnalyticsManager::Instance().AmberConvertedToCoins(_analyticsOption);
    game.SpawnRewardScreen().Setup({_currencyToBuy});
  }
  Destroy();
}

}  // namespace bk
