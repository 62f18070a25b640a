#pragma once

#include <array>

#include "engine/content/template.h"
#include "engine/ui/rect_transform.h"
#include "meta/entry/blood_trial_button_ui.h"
#include "meta/entry/level_popup_ui.h"
#include "meta/entry/reward_slot_ui.h"

namespace bk {

/// Offers a replay, and the blood trials to add to it. The choice is kept in the level's asset.
class LevelCompletedPopupUI final : public LevelPopupUI {
 public:
  void Setup(ChapterLevelData& level);
  void OnClickBloodTrialButton(int index);
  int GetUncompletedSelectedBloodTrialsAmount() const;
  void DestroyPopup() override;

 private:
  bool IsSelected(int index) const;
  void ShowSelection();

  std::array<Ref<BloodTrialRewardUI>, kBloodTrialsPerLevel> _bloodTrialRewards;
  Ref<Text> _bloodTrialsCompletedAmountText;
  /// Two fills of one bar: what is completed, and what a win with the chosen trials would reach.
  Ref<RectTransform> _bloodTrialsCompletedProgressImage;
  Ref<RectTransform> _bloodTrialsUncompletedSelectedProgressImage;
  Template<BloodTrialButtonUI> _bloodTrialButtonPrefab;
  Ref<Entity> _spawnedBloodTrialButtonsContent;
  std::array<Ref<BloodTrialButtonUI>, kBloodTrialsPerLevel> _spawnedBloodTrialButtons;

  AUTHORED(LevelCompletedPopupUI, LevelPopupUI, _bloodTrialRewards, _bloodTrialsCompletedAmountText,
           _bloodTrialsCompletedProgressImage, _bloodTrialsUncompletedSelectedProgressImage, _bloodTrialButtonPrefab,
           _spawnedBloodTrialButtonsContent)
};

}  // namespace bk
