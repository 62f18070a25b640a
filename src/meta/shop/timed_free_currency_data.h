#pragma once

#include "core/currency/currency_amount.h"
#include "core/services/ad_manager.h"
#include "meta/shop/timed_claim_data.h"

namespace bk {

/// The shop's recurring gift of one currency.
class TimedFreeCurrencyData final : public TimedClaimData {
 public:
  int BaseCoins() const { return _baseCoins; }
  /// What a claim pays now: for coins, the base coins scaled to the reached chapter.
  CurrencyAmount CurrencyToGet() const;
  /// Whether it has a bonus claim.
  bool HasAd() const { return _hasAd; }
  AdManager::Placement GetPlacement() const { return _placement; }

 private:
  int _baseCoins = 0;
  CurrencyAmount _currencyToGet;
  bool _hasAd = false;
  AdManager::Placement _placement{};

  AUTHORED(TimedFreeCurrencyData, TimedClaimData, _baseCoins, _currencyToGet, _hasAd, _placement)
};

}  // namespace bk
