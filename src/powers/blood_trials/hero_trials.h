#pragma once

#include "powers/blood_trials/blood_trial.h"

namespace bk {

/// A fallen hero stays a ghost until the night is won.
class HeroCantRespawn final : public BloodTrial {
  void OnFirstFrame() override;

  AUTHORED(HeroCantRespawn, BloodTrial)
};

/// Weakens both weapons, and so every power that takes a share of their damage.
class HeroDealsLessDamage final : public BloodTrial {
 public:
  std::string GetDescription() const override { return DescribeShare(_damageMultiplier); }

 private:
  void OnFirstFrame() override;

  float _damageMultiplier = 1;

  AUTHORED(HeroDealsLessDamage, BloodTrial, _damageMultiplier)
};

class HeroHasLessHealth final : public BloodTrial {
 public:
  std::string GetDescription() const override { return DescribeShare(_healthMultiplier); }

 private:
  void OnFirstFrame() override;

  float _healthMultiplier = 1;

  AUTHORED(HeroHasLessHealth, BloodTrial, _healthMultiplier)
};

}  // namespace bk
