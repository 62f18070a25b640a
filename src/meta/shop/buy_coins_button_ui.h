#pragma once

#include "engine/ui/text.h"

namespace bk {

/// One of the shop's offers of coins for amber.
class BuyCoinsButtonUI final : public Component {
 public:
  void OnClickBuy() const;

 private:
  void OnEnable() override;
  int CoinsToGet() const;

  /// What it pays in the first chapter.
  int _baseCoins = 0;
  int _amberPrice = 0;
  int _analyticsOption = 0;
  Ref<Text> _amountText;
  Ref<Text> _priceText;

  AUTHORED(BuyCoinsButtonUI, Component, _baseCoins, _amberPrice, _analyticsOption, _amountText, _priceText)
};

}  // namespace bk
