#pragma once

#include "core/currency/currency_data.h"
#include "engine/ui/text.h"

namespace bk {

/// Shows what the player has of one currency, and follows it while shown.
class TotalCurrencyContainerUI final : public Component {
  void OnEnable() override;
  void OnDisable() override;

  void ShowAmount();

  CurrencyType _currencyType = CurrencyType::Coin;
  Ref<Text> _amountText;
  Ref<CurrencyData> _currencyData;

  AUTHORED(TotalCurrencyContainerUI, Component, _currencyType, _amountText)
};

}  // namespace bk
