/*
 * Builds a level's scene and answers the checks' questions from its layout. The `LevelFile` owns
 * the entities, so what `Find` returns must not outlive it. Kinds are matched by address, not by
 * name or contents.
 */
#include "validate_content/level_file.h"

#include "engine/content/content.h"
#include "level/building/build_spot.h"
#include "platform/log.h"

namespace bk {

LevelFile::LevelFile(std::string scenePath)
    : _scenePath(std::move(scenePath)), _scene(Content::Instance().BuildScene(_scenePath)) {}

bool LevelFile::HasSpotFor(const BuildingData& kind) const {
  return std::ranges::any_of(Layout().Map().Marks(), [&kind](const LevelMap::Mark& mark) {
    const BuildSpot* spot = SpotOf(mark);
    return spot && &spot->GetBuildingData() == &kind;
  });
}

bool LevelFile::Sends(const EnemyUnitData& kind) const {
  return std::ranges::any_of(Layout().Nights(), [&kind](const NightPlan& night) { return night.Sends(kind); });
}

// Only logs, so the caller goes on and can report more faults.
void LevelFile::Fault(std::string_view problem) const { Log::Error("content/{}.yaml: {}", _scenePath, problem); }

const BuildSpot* SpotOf(const LevelMap::Mark& mark) {
  return mark.meaning.place ? mark.meaning.place->Find<BuildSpot>() : nullptr;
}

}  // namespace bk
