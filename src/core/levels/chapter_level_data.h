/*
 * Combines a campaign level's authored rewards, wave numbers and blood trials with the player's
 * progress in it. The completed flags and the selected trials are left out of the authored list;
 * they change at run time through the mutable accessors.
 */
#pragma once

#include "core/levels/base_level_data.h"
#include "core/levels/blood_trial_flags.h"

namespace bk {

class BloodTrialData;

/// A level of the campaign, with its two night milestones and its blood trials.
class ChapterLevelData final : public BaseLevelData {
 public:
  enum class LevelProgession { Completed, Reached, Locked };

  const std::vector<CurrencyAmount>& ReplayRewards() const { return _replayRewards; }
  int WaveToComplete1() const { return _waveToComplete1; }
  const CurrencyAmount& WaveReward1() const { return _waveReward1; }
  int WaveToComplete2() const { return _waveToComplete2; }
  const CurrencyAmount& WaveReward2() const { return _waveReward2; }

  const std::array<Ref<BloodTrialData>, kBloodTrialsPerLevel>& BloodTrials() const { return _bloodTrials; }
  // Has the same fixed length as the trials and the completed flags, so one index range, 0 to
  // kBloodTrialsPerLevel - 1, fits all three arrays.
  const std::array<CurrencyAmount, kBloodTrialsPerLevel>& BloodTrialsRewards() const { return _bloodTrialsRewards; }
  // Hands out the live flags: a write through this reference changes what
  // GetBloodTrialsCompletedAmount returns next.
  BloodTrialFlags& CompletedBloodTrials() { return _completedBloodTrials; }
  const BloodTrialFlags& CompletedBloodTrials() const { return _completedBloodTrials; }
  int GetBloodTrialsCompletedAmount() const;
  /// Those chosen for the play that is about to start or under way.
  std::vector<Ref<BloodTrialData>>& SelectedBloodTrials() { return _selectedBloodTrials; }
  const std::vector<Ref<BloodTrialData>>& SelectedBloodTrials() const { return _selectedBloodTrials; }

 private:
  std::vector<CurrencyAmount> _replayRewards;
  int _waveToComplete1 = 0;
  CurrencyAmount _waveReward1;
  int _waveToComplete2 = 0;
  CurrencyAmount _waveReward2;
  std::array<Ref<BloodTrialData>, kBloodTrialsPerLevel> _bloodTrials;
  std::array<CurrencyAmount, kBloodTrialsPerLevel> _bloodTrialsRewards;

  // The braces set every flag to false, so a level starts with no trial completed.
  BloodTrialFlags _completedBloodTrials{};
  // Unlike the fixed arrays above, this starts empty and can hold any number of trials.
  std::vector<Ref<BloodTrialData>> _selectedBloodTrials;

  AUTHORED(ChapterLevelData, BaseLevelData, _replayRewards, _waveToComplete1, _waveReward1, _waveToComplete2,
           _waveReward2, _bloodTrials, _bloodTrialsRewards)
};

}  // namespace bk
