#pragma once

#include "powers/perks/perk.h"

namespace bk {

/// Makes every economy building sturdier, and arms it.
class FortifiedHousePerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override { return DescribeIncrease(_healthMultiplier); }

 private:
  void OnFirstFrame() override;

  float _healthMultiplier = 1;

  AUTHORED(FortifiedHousePerk, Perk, _healthMultiplier)
};

}  // namespace bk
