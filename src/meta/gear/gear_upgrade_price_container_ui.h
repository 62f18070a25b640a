#pragma once

#include "core/currency/currency_amount.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bk {

/// A price, set against what the player has of its currency.
class GearUpgradePriceContainerUI final : public Component {
 public:
  void Setup(const CurrencyAmount& price);

 private:
  Ref<Image> _currencyIconImage;
  Ref<Text> _priceText;

  AUTHORED(GearUpgradePriceContainerUI, Component, _currencyIconImage, _priceText)
};

}  // namespace bk
