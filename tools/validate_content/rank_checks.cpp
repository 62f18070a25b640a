/*
 * Checks that each online rank draws on released chapters, and that the levels in them have the
 * fixed number of nights. The range is tested before it is used, and the levels' scenes are built
 * only for chapters not yet seen.
 */
#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "engine/content/content.h"
#include "level/layout/level_layout.h"
#include "online/online_manager.h"
#include "platform/log.h"
#include "validate_content/checks.h"

namespace bk {
namespace {

void CheckChapter(const OnlineRankData& rank, const ChapterData& chapter) {
  for (const ChapterLevelData* level : chapter.Levels()) {
    const auto scene = Content::Instance().BuildScene(level->ScenePath());
    if (CountOf(scene->FindInChildren<LevelLayout>()->Nights()) == OnlineLevelData::kNights) continue;
    Log::Error("content/data/{}.yaml: it draws {}, which doesn't have {} nights", rank.AssetPath(), level->ScenePath(),
               OnlineLevelData::kNights);
  }
}

const Check kRanksDrawOnlyFullLevels([] {
  const Template<> managers = Content::LoadTemplate("GameDependencies");
  const auto& chapters = managers->Get<GameManager>().ReleasedChapters();
  const auto& ranks = managers->Get<OnlineManager>().Ranks();
  if (ranks.size() < 2) Log::Error("content/templates/GameDependencies.yaml: the rank bar needs two ranks");

  std::set<int> checked;
  for (const OnlineRankData* rank : ranks) {
    // Chapters count from 1 and the vector from 0. With 3 released, 1 to 3 is a valid range, while
    // 0 to 2 or 2 to 4 would index outside it, so such a rank is skipped.
    if (rank->MinChapter() < 1 || rank->MinChapter() > rank->MaxChapter() || rank->MaxChapter() > CountOf(chapters)) {
      Log::Error("content/data/{}.yaml: its chapters aren't a range of the released ones", rank->AssetPath());
      continue;
    }
    for (int chapter = rank->MinChapter(); chapter <= rank->MaxChapter(); ++chapter) {
      // Ranks may overlap: after 1 to 3, a rank with 2 to 4 adds only chapter 4. A fault is logged
      // under the first rank that reaches it.
      if (checked.insert(chapter).second) CheckChapter(*rank, *chapters[chapter - 1]);
    }
  }
});

}  // namespace
}  // namespace bk
