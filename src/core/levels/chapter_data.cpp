/*
 * Adds up blood trials over a chapter: the completed count is summed from the levels' flags on
 * each call, while the total is the number of levels times the trials per level, so 10 levels give
 * 50.
 */
#include "core/levels/chapter_data.h"

#include "core/utilities/lists.h"
#include "core/utilities/my_utilities.h"
#include "engine/content/register.h"

namespace bk {

REGISTER_TYPE(ChapterData)

std::string ChapterData::DisplayChapterName() const {
  return MyUtilities::GetLocalizedStringSafe(_chapterNameLocalizedString);
}

int ChapterData::GetTotalBloodTrialsCompletedAmount() const {
  int total = 0;
  for (const auto& level : _levels) total += level->GetBloodTrialsCompletedAmount();
  return total;
}

int ChapterData::GetTotalBloodTrialsAmount() const { return CountOf(_levels) * kBloodTrialsPerLevel; }

}  // namespace bk
