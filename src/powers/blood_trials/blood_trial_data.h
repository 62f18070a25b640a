/*
 * Game data that pairs a trial's template with its analytics name, and hands out both by constant
 * reference, so callers can read but not change them.
 */
#pragma once

#include "core/state/game_data.h"
#include "engine/content/template.h"
#include "powers/blood_trials/blood_trial.h"

namespace bk {

class BloodTrialData final : public GameData {
 public:
  const Template<BloodTrial>& GetBloodTrial() const { return _bloodTrial; }
  const std::string& AnalyticsName() const { return _analyticsName; }

 private:
  Template<BloodTrial> _bloodTrial;
  std::string _analyticsName;

  AUTHORED(BloodTrialData, GameData, _bloodTrial, _analyticsName)
};

}  // namespace bk
