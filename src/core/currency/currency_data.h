#pragma once

#include "core/currency/currency_amount.h"
#include "core/state/game_data.h"
#include "engine/base/event.h"
#include "engine/render/picture.h"

namespace bk {

/// One currency and what the player has of it. The authored amount is a new player's.
class CurrencyData final : public GameData {
 public:
  int Amount() const { return _amount; }
  /// Never stores less than 0, and raises `OnAmountChanged` even when nothing changes.
  void SetAmount(int amount);
  /// Pays in, or out when negative. Use it rather than a sum of your own: it can't overflow.
  void Add(int amount) { SetAmount(SaturatingSum(_amount, amount)); }

  const Picture& Icon() const { return _icon; }
  const Picture& BackgroundContainerSprite() const { return _backgroundContainerSprite; }

  Event<CurrencyData&> OnAmountChanged;

 private:
  int _amount = 0;
  Picture _icon;
  Picture _backgroundContainerSprite;

  AUTHORED(CurrencyData, GameData, _amount, _icon, _backgroundContainerSprite)
};

}  // namespace bk
