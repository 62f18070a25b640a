#pragma once

#include "powers/perks/perk.h"

namespace bk {

class Building;

/// Makes every economy building sturdier, and arms it.
class FortifiedHousePerk final : public Perk {
 public:
  std::string GetDisplayDescription() const override;

 private:
  void OnFirstFrame() override;
  void Fortify(Building& building) const;

  float _healthMultiplier = 1;
  LocalizedString _description;

  AUTHORED(FortifiedHousePerk, Perk, _healthMultiplier, _description)
};

}  // namespace bk
