/*
 * Derives the number of completed blood trials from the flags on each call, so no separate counter
 * needs updating.
 */
#include "core/levels/chapter_level_data.h"

#include "engine/content/register.h"
#include "powers/blood_trials/blood_trial_data.h"

namespace bk {

REGISTER_TYPE(ChapterLevelData)

int ChapterLevelData::GetBloodTrialsCompletedAmount() const {
  return static_cast<int>(std::ranges::count(_completedBloodTrials, true));
}

}  // namespace bk
