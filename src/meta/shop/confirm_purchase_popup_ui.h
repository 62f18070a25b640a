#pragma once

#include "core/currency/currency_amount.h"
#include "engine/ui/text.h"

namespace bk {

class CurrencyContainerUI;

/// Asks once more before amber is spent on a currency.
class ConfirmPurchasePopupUI final : public Component {
 public:
  void Setup(const CurrencyAmount& currencyToBuy, int amberPrice, int analyticsOption);
  void OnClickBuy();
  void Destroy() { GetEntity().Destroy(); }

 private:
  Ref<CurrencyContainerUI> _currencyContainer;
  Ref<Text> _priceText;

  CurrencyAmount _currencyToBuy;
  int _amberPrice = 0;
  int _analyticsOption = 0;

  AUTHORED(ConfirmPurchasePopupUI, Component, _currencyContainer, _priceText)
};

}  // namespace bk
