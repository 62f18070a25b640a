#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bk {

class LootBoxData;

/// What a chest would cost now: keys owned and needed while they suffice, and otherwise amber.
class LootBoxPriceUI final : public Component {
 public:
  void Show(const LootBoxData& chest);

 private:
  Ref<Text> _priceText;
  Ref<Image> _currencyIconImage;

  AUTHORED(LootBoxPriceUI, Component, _priceText, _currencyIconImage)
};

}  // namespace bk
