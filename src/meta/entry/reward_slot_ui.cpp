/*
 * Fills a slot with its reward and lays the overlay over it once it is completed.
 */
#include "meta/entry/reward_slot_ui.h"

#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(RewardSlotUI)
REGISTER_TYPE(BloodTrialRewardUI)

void RewardSlotUI::Setup(const CurrencyAmount& reward, bool completed) {
  _reward->Setup(reward);
  _completedOverlay->SetActive(completed);
}

}  // namespace bk
