#pragma once

#include "engine/text/localized_string.h"
#include "engine/ui/rect_transform.h"
#include "meta/entry/level_popup_ui.h"
#include "meta/entry/reward_slot_ui.h"

namespace bk {

/// Offers the next level to beat, with its first-win rewards and the way to its two night milestones.
class LevelReachedPopupUI final : public LevelPopupUI {
 public:
  struct WaveRewardUI {
    Ref<RewardSlotUI> slot;
    Ref<Text> dayToGetRewardText;
    Ref<RectTransform> wavesProgressFill;

    AUTHORED_RECORD(WaveRewardUI, slot, dayToGetRewardText, wavesProgressFill)
  };

  /// How much of the way between two milestones lies behind. Where there is no way between them, all or nothing.
  static float Progress(int nights, int from, int to);

  void Setup(ChapterLevelData& level);

 private:
  void ShowMilestone(const WaveRewardUI& widget, const CurrencyAmount& reward, int from, int to) const;

  Ref<Text> _wavesCompletedText;
  LocalizedString _dayLocalizedString;
  WaveRewardUI _waveReward1;
  WaveRewardUI _waveReward2;

  AUTHORED(LevelReachedPopupUI, LevelPopupUI, _wavesCompletedText, _dayLocalizedString, _waveReward1, _waveReward2)
};

}  // namespace bk
