/*
 * Turns a running level into a record made of database positions, and judges whether such a record
 * still fits the present content. Capturing reads the managers and spots directly. Judging goes
 * from cheap to costly: chapter and level first, then the town, then perks and trials, and last
 * the level's scene. Later checks use indexes without testing them because earlier ones did, so
 * the order is part of their contract. The first misfit found ends the search, and its reason is a
 * string literal, so the returned view stays valid.
 */
#include "core/save/level_session.h"

#include <set>

#include "combat/buildings/building.h"
#include "combat/buildings/town_hall_data.h"
#include "core/state/game_manager.h"
#include "core/utilities/lists.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"
#include "level/building/build_spot.h"
#include "level/layout/level_layout.h"
#include "level/level_manager.h"
#include "level/waves/wave_manager.h"
#include "powers/perks/perk_manager.h"

namespace bk {
namespace {

using Misfit = std::optional<std::string_view>;

/// How far a saved spot may lie from the map's own and still be taken for it.
constexpr float kSamePlace = 0.01F;

// A spot without a building keeps the record's defaults for level, options and nights (0, empty,
// 0), and these are just the values that `FindSpotMisfit` demands of level 0.
BuildSpotSaveData CaptureSpot(const BuildSpot& spot) {
  BuildSpotSaveData record;
  record.buildingDataIndex = IndexOf(GameManager::Instance().BuildingDataDB(), &spot.GetBuildingData());
  record.index = spot.Index();
  record.townHallLevelToBuild = spot.TownHallLevelToBuild();
  record.positionX = spot.Position().x;
  record.positionY = spot.Position().y;
  record.isFree = spot.IsFree();
  if (const Building* building = spot.SpawnedBuilding()) {
    record.level = building->Level();
    record.selectedBuildOptionIndexes = building->SelectedBuildOptionIndexes();
    record.nightsSurvived = building->SaveForLevelSession();
  }
  return record;
}

// Perks are stored by their position in `PerkDB`, so `FindPowersMisfit` has to look them up in the
// same list.
void CapturePerks(const PerkManager& perks, LevelSessionSaveData& session) {
  const auto& known = GameManager::Instance().PerkDB();
  for (const auto& perk : perks.SpawnedPerks()) {
    session.spawnedPerks.push_back({IndexOf(known, &perk->GetPerkData()), perk->IsUsed});
  }
  for (const auto& drawn : perks.CurrentDrawnPerkDatas())
    session.currentDrawnPerks.push_back({IndexOf(known, drawn.Get())});
  session.playerSelectedPerksAmount = perks.PlayerSelectedPerksAmount();
  session.upgradeRedrawUsed = perks.UpgradeRedrawUsed();
}

// Goes straight to the database entry, so the spot's kind index must have been checked before.
// `FindTownMisfit` does that for the whole list ahead of the other users.
const BuildingData& KindOf(const BuildSpotSaveData& spot) {
  return *GameManager::Instance().BuildingDataDB().at(spot.buildingDataIndex);
}

// The type of the kind's data decides, not its name or position. It goes through `KindOf` and
// shares its precondition.
bool IsTownHall(const BuildSpotSaveData& spot) { return As<TownHallData>(&KindOf(spot)) != nullptr; }

// The order of the tests matters: the kind index is proved before `KindOf` uses it, and the level
// before it serves as a loop bound.
Misfit FindSpotMisfit(const BuildSpotSaveData& spot) {
  if (!HasIndex(GameManager::Instance().BuildingDataDB(), spot.buildingDataIndex)) return "a building kind is unknown";
  const BuildingData& kind = KindOf(spot);
  if (!HasIndex(kind.BuildSpots(), spot.index)) return "a spot's template is unknown";
  if (spot.level < 0 || spot.level > kind.GetMaxLevel()) return "a building's level is out of range";
  // A level 2 building needs two options, the first checked against `OptionCount(0)` and the
  // second against `OptionCount(1)`. This equality also keeps the loop below within the list.
  if (CountOf(spot.selectedBuildOptionIndexes) != spot.level) return "a building hasn't one option for each level";
  for (int i = 0; i < spot.level; ++i) {
    const int option = spot.selectedBuildOptionIndexes[i];
    if (option < 0 || option >= kind.OptionCount(i)) return "a building option is out of range";
  }
  // An empty spot may not carry nights, while for a standing building its kind decides which
  // counts are possible at that level.
  const bool isPossible =
      spot.level == 0 ? spot.nightsSurvived == 0 : kind.CanHaveSaved(spot.level, spot.nightsSurvived);
  if (!isPossible) return "a building's NightsSurvived is out of range";
  return std::nullopt;
}

// Judges each spot by itself first, then the spots against each other, since the second part calls
// `KindOf` on them freely.
Misfit FindTownMisfit(const std::vector<BuildSpotSaveData>& spots) {
  for (const BuildSpotSaveData& spot : spots) {
    if (const Misfit misfit = FindSpotMisfit(spot)) return misfit;
  }
  // Besides being a rule of the town, this makes it valid to dereference the search result on the
  // next line.
  if (std::ranges::count_if(spots, IsTownHall) != 1) return "there isn't exactly one town-hall spot";
  const BuildSpotSaveData& hall = *std::ranges::find_if(spots, IsTownHall);
  for (const BuildSpotSaveData& spot : spots) {
    if (spot.townHallLevelToBuild < 0 || spot.townHallLevelToBuild > KindOf(hall).GetMaxLevel()) {
      return "a spot waits for a town-hall level that doesn't exist";
    }
    // With a hall of level 2, a building on a spot that waits for level 3 is refused. A spot that
    // waits for level 0 still needs a hall of level 1, hence the `max`. The hall is exempted by
    // address, which works because `hall` refers into the same vector.
    if (&spot != &hall && spot.level > 0 && hall.level < std::max(spot.townHallLevelToBuild, 1)) {
      return "a building stands on a spot that is still locked";
    }
  }
  return std::nullopt;
}

Misfit FindPowersMisfit(const LevelSessionSaveData& session, const ChapterLevelData& level) {
  const auto isKnownPerk = [](const auto& perk) {
    return HasIndex(GameManager::Instance().PerkDB(), perk.perkDataIndex);
  };
  if (!std::ranges::all_of(session.spawnedPerks, isKnownPerk) ||
      !std::ranges::all_of(session.currentDrawnPerks, isKnownPerk)) {
    return "a perk is unknown";
  }
  // The binding takes the record's single field, so it stops compiling if
  // `SelectedBloodTrialSaveData` gets another one.
  for (const auto& [index] : session.selectedBloodTrials) {
    // A level's list of trials can have empty slots, so a valid position isn't enough by itself.
    if (!HasIndex(level.BloodTrials(), index) || !level.BloodTrials().at(index)) return "a blood trial is unknown";
  }
  return std::nullopt;
}

/// Read from the level's scene without bringing it to life.
Misfit FindLayoutMisfit(const LevelSessionSaveData& session, const ChapterLevelData& level) {
  // The layout and the marks gathered below belong to this scene, which therefore has to live
  // until the function returns.
  const auto scene = Content::Instance().BuildScene(level.ScenePath());
  const auto* layout = scene->FindInChildren<LevelLayout>();
  if (!layout || !HasIndex(layout->Nights(), session.waveIndex)) return "its night is beyond the level's";
  // With any other count, a draw to come would still be due after it had been answered.
  const std::vector<int>& draws = scene->FindInChildren<LevelManager>()->WaveIndexesToDrawPerks();
  // With draws on nights 2, 5 and 8 and night 5 next, `earlier` and `today` are both 1. The player
  // may then have chosen 1 or 2 perks, depending on whether today's draw has been answered; 0 or 3
  // is a misfit. Once each draw night has passed, the count is no longer checked.
  const auto earlier = std::ranges::count_if(draws, [&session](int night) { return night < session.waveIndex; });
  const auto today = std::ranges::count(draws, session.waveIndex);
  const int chosen = session.playerSelectedPerksAmount;
  if (earlier < CountOf(draws) && (chosen < earlier || chosen > earlier + today)) {
    return "the count of chosen perks is out of range";
  }
  // A spot that the map no longer has would bring back its building over whatever the map has there now, and one
  // listed twice would raise two buildings on one spot.
  std::set<const LevelMap::Mark*> taken;
  for (const BuildSpotSaveData& spot : session.buildSpots) {
    // Both lookups rely on `FindTownMisfit` having accepted the spot's kind and template index.
    const Entity& spotTemplate = KindOf(spot).BuildSpots().at(spot.index).Root();
    // A mark matches if it places the very same template, compared by address, at nearly the same
    // position. Another kind of spot at that position doesn't count.
    const auto mark = std::ranges::find_if(layout->Map().Marks(), [&](const LevelMap::Mark& mark) {
      return mark.meaning.place && &mark.meaning.place.Root() == &spotTemplate &&
             Distance(layout->PlaceOf(mark), spot.GetPosition()) < kSamePlace;
    });
    if (mark == layout->Map().Marks().end()) return "a spot isn't on the level's map";
    if (!taken.insert(&*mark).second) return "a spot is listed twice";
  }
  return std::nullopt;
}

}  // namespace

std::optional<LevelSessionSaveData> CaptureLevelSession() {
  const GameManager& game = GameManager::Instance();
  const auto* selected = As<ChapterLevelData>(game.SelectedLevel);
  const LevelManager* level = LevelManager::TryInstance();
  if (!selected || !level || level->IsTutorial()) return std::nullopt;
  const WaveManager& waves = WaveManager::Instance();
  // The record has no fields for a fight in progress, so it can describe a level only between
  // waves.
  if (waves.WaveInProgress() || level->IsRestoringLevelSession() || level->IsOver()) return std::nullopt;

  LevelSessionSaveData session;
  session.chapterIndex = game.GetChapterIndex(*selected);
  session.levelIndex = game.GetLevelIndex(*selected);
  session.waveIndex = waves.CurrentWaveIndex();
  session.money = level->Money();
  // Hidden spots are included, so that the record isn't limited to those on show.
  for (const BuildSpot* spot : World::FindAll<BuildSpot>(Hidden::Include)) {
    session.buildSpots.push_back(CaptureSpot(*spot));
  }
  CapturePerks(PerkManager::Instance(), session);
  // Stored as positions among the level's own trials, not within the selection.
  for (const auto& trial : selected->SelectedBloodTrials()) {
    session.selectedBloodTrials.push_back({IndexOf(selected->BloodTrials(), trial.Get())});
  }
  return session;
}

std::optional<std::string_view> FindMisfit(const LevelSessionSaveData& session) {
  const auto& chapters = GameManager::Instance().ReleasedChapters();
  if (!HasIndex(chapters, session.chapterIndex)) return "its chapter is unknown";
  const auto& levels = chapters[session.chapterIndex]->Levels();
  if (!HasIndex(levels, session.levelIndex)) return "its level is unknown";
  const ChapterLevelData& level = *levels[session.levelIndex];

  // Has to come before the layout check, which uses the spots' indexes untested.
  if (const Misfit misfit = FindTownMisfit(session.buildSpots)) return misfit;
  if (const Misfit misfit = FindPowersMisfit(session, level)) return misfit;
  return FindLayoutMisfit(session, level);
}

}  // namespace bk
