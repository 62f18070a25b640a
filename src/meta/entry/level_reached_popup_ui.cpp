/*
 * Fills the popup with the level's rewards, the highest wave completed and two milestones. Each
 * milestone's bar covers its own stretch, so the second starts to fill where the first one ends.
 */
#include "meta/entry/level_reached_popup_ui.h"

#include <fmt/format.h>

#include "core/state/game_manager.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(LevelReachedPopupUI)

float LevelReachedPopupUI::Progress(int nights, int from, int to) {
  // Handling both ends first keeps the division from meeting a span of zero when from and to are
  // equal.
  if (nights >= to) return 1;
  if (nights <= from) return 0;
  // With 7 nights between milestones 5 and 10 this is 2 / 5, or 0.4.
  return static_cast<float>(nights - from) / static_cast<float>(to - from);
}

void LevelReachedPopupUI::Setup(ChapterLevelData& level) {
  ShowLevel(level, level.FirstWinRewards());
  _wavesCompletedText->SetText(std::to_string(GameManager::Instance().LevelReachedHighestWaveCompleted()));
  ShowMilestone(_waveReward1, level.WaveReward1(), 0, level.WaveToComplete1());
  ShowMilestone(_waveReward2, level.WaveReward2(), level.WaveToComplete1(), level.WaveToComplete2());
}

void LevelReachedPopupUI::ShowMilestone(const WaveRewardUI& widget, const CurrencyAmount& reward, int from,
                                        int to) const {
  const int nights = GameManager::Instance().LevelReachedHighestWaveCompleted();
  widget.slot->Setup(reward, nights >= to);
  widget.dayToGetRewardText->SetText(
      fmt::format("{} {}", MyUtilities::GetLocalizedStringSafe(_dayLocalizedString), to));
  widget.wavesProgressFill->SetAnchorMax({Progress(nights, from, to), 1});
}

}  // namespace bk
