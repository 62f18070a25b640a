/*
 * Works out what a gift pays at the moment of asking.
 */
#include "meta/shop/timed_free_currency_data.h"

#include "core/state/game_manager.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(TimedFreeCurrencyData)

CurrencyAmount TimedFreeCurrencyData::CurrencyToGet() const {
  // Only coins are scaled. For them the amount in this field is ignored.
  if (_currencyToGet.GetCurrencyType() != CurrencyType::Coin) return _currencyToGet;
  return {CurrencyType::Coin, GameManager::Instance().CalculateScaledCoins(_baseCoins)};
}

}  // namespace bk
