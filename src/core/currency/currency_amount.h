#pragma once

#include "core/utilities/saturating.h"
#include "engine/content/authored.h"

namespace bk {

/// Also the order of the currencies in the game state and in the save.
enum class CurrencyType { Coin, Amber, BronzeChestKey, SilverChestKey, GoldChestKey, Dismantle };

/// A reward or a price. In content: {currencyType: Coin, amount: 50}.
class CurrencyAmount {
 public:
  CurrencyAmount() = default;
  CurrencyAmount(CurrencyType type, int amount) : _currencyType(type), _amount(amount) {}

  CurrencyType GetCurrencyType() const { return _currencyType; }
  int Amount() const { return _amount; }
  void SetAmount(int amount) { _amount = amount; }
  CurrencyAmount Times(int factor) const { return {_currencyType, SaturatingProduct(_amount, factor)}; }

  bool operator==(const CurrencyAmount&) const = default;

 private:
  CurrencyType _currencyType = CurrencyType::Coin;
  int _amount = 0;

  AUTHORED_RECORD(CurrencyAmount, _currencyType, _amount)
};

}  // namespace bk
