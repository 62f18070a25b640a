#pragma once

#include <span>

#include "core/currency/currency_amount.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bk {

/// A tile with an amount of one currency.
class CurrencyContainerUI final : public Component {
 public:
  void Setup(const CurrencyAmount& amount) { Setup(amount.GetCurrencyType(), amount.Amount()); }
  void Setup(CurrencyType type, int amount);

  int Amount() const { return _amount; }
  void SetAmount(int amount);
  Image& ContainerBackgroundImage() const { return *_containerBackgroundImage; }
  Image& CurrencyIconImage() const { return *_currencyIconImage; }
  Text& CurrencyAmountText() const { return *_currencyAmountText; }

 private:
  Ref<Image> _containerBackgroundImage;
  Ref<Image> _currencyIconImage;
  Ref<Text> _currencyAmountText;
  int _amount = 0;

  AUTHORED(CurrencyContainerUI, Component, _containerBackgroundImage, _currencyIconImage, _currencyAmountText)
};

/// A tile for each amount, after what the holder has already.
void SpawnCurrencyTiles(Entity& holder, std::span<const CurrencyAmount> amounts);

}  // namespace bk
