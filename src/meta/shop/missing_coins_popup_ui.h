#pragma once

#include "engine/base/event.h"
#include "engine/text/localized_string.h"
#include "engine/ui/text.h"

namespace bk {

/// Offers to settle a price in coins, the whole of it, with amber instead.
class MissingCoinsPopupUI final : public Component {
 public:
  void Setup(int coinPrice);
  void OnClickBuy();
  void Destroy() { GetEntity().Destroy(); }

  /// The amber is paid. The subscriber makes its upgrade without taking coins, and saves.
  Event<> OnPurchased;

 private:
  LocalizedString _buyMissingCoinsLocalizedString;
  Ref<Text> _buyMissingCoinsText;
  Ref<Text> _amberPriceText;

  int _amberPrice = 0;

  AUTHORED(MissingCoinsPopupUI, Component, _buyMissingCoinsLocalizedString, _buyMissingCoinsText, _amberPriceText)
};

/// Takes the coins and makes the purchase. If they fall short it opens the popup, which makes it once amber is paid.
void PayCoinsOrOfferAmber(int price, const Object& buyer, const std::function<void()>& purchase);

}  // namespace bk
