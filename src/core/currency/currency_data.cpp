/*
 * Stores the clamped amount before raising the event, so listeners read the new value.
 */
#include "core/currency/currency_data.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(CurrencyData)

void CurrencyData::SetAmount(int amount) {
  _amount = std::max(amount, 0);
  OnAmountChanged.Raise(*this);
}

}  // namespace bk
